/*
 * Checks how the game starts from damaged save files and how it behaves while the disk is full.
 * The fixture first makes a profile at level 12, syncs it and closes the game, so each test can
 * alter the files before the next launch. The damage tests take away one source after another: the
 * save file, its good copy, then the cloud.
 */
#include "core/persistence/stored_keys.h"
#include "core/persistence/sync.h"
#include "core/state/gb.h"
#include "support/full_disk.h"
#include "support/play_test.h"

namespace mirt {
namespace {

namespace fs = std::filesystem;

class DamageTest : public PlayTest {
 protected:
  DamageTest() {
    Play("start menu 12");
    UtilsMirt::SyncData(false);
    CloseGame();
  }

  // Opening the stream empties the file first, so nothing of the old save remains.
  static void Garble(const std::string& path) { std::ofstream(path) << std::string(9000, 'x'); }

  // The game waits until the player has read it.
  void ExpectNews(const std::string& words) {
    // Still being on the splash scene after the wait shows that loading doesn't go on behind the
    // popup.
    Play("until PopupAlert\nexpect-error is damaged\nwait 20\nexpect scene \"Splash\"");
    Play("expect text.PopupAlert/Content has \"" + words + '"');
    Play("press PopupAlert/ButtonOk");
  }

  // Members are set before the constructor's body runs, so the path is ready for the fixture's
  // first launch.
  const std::string folder = options.game.platform.dataDir;
  const std::string saveFile = folder + "/mirtsuper.es3";
};

TEST_F(DamageTest, ATruncatedOrGarbledFileGivesWayToItsGoodCopy) {
  // Without the network the cloud can't step in, so the profile must come from the copy on disk.
  options.game.platform.outside.isNetworkOn = false;
  // The second round uses the files that the first left behind, so recovery must also leave a
  // usable good copy.
  for (const bool isTruncated : {true, false}) {
    isTruncated ? fs::resize_file(saveFile, fs::file_size(saveFile) / 2) : Garble(saveFile);
    ExpectNews("last good copy");
    Play("until MainMenu\nexpect GB.levelMax 12");
    CloseGame();
  }
}

TEST_F(DamageTest, WithoutAGoodCopyTheCloudServes) {
  Garble(saveFile);
  fs::remove(saveFile + ".good");
  ExpectNews("from the cloud");
  Play("until MainMenu\nexpect GB.levelMax 12");
}

TEST_F(DamageTest, WithoutAnyCopyThePlayerIsToldAndStartsAfresh) {
  Garble(saveFile);
  fs::remove(saveFile + ".good");
  fs::remove_all(folder + "/cloud");
  ExpectNews("starts afresh");
  Play("until PopupLanguage");
}

TEST_F(DamageTest, AFullDiskIsShownUntilTheWriteSucceeds) {
  Play("until MainMenu");
  {
    // The full disk lasts until the end of this block; the success message is expected after it.
    const FullDisk full;
    GB.moneyYellow = 900;
    SaveField(GB.moneyYellow);
    Play("wait 10\nexpect text.TextSaveNews has \"cannot be saved\"");
    Play("expect-error cannot be saved");
  }
  Play("expect-within 2 text.TextSaveNews has \"has been saved\"\nuntil-gone SaveBanner 4");
  CloseGame();
  // A new launch reads the amount from storage, which proves that the delayed write arrived.
  Play("until MainMenu\nexpect GB.moneyYellow 900");
}

TEST_F(DamageTest, AWholeLaunchOnAFullDiskLeavesTheProfileIntact) {
  {
    const FullDisk full;
    Play("until MainMenu\nexpect shows.SaveBanner true\nexpect GB.levelMax 12");
    Play("expect-error cannot be saved");
    CloseGame();
    // Closing tries to save again and logs its own error, which has to be taken here.
    EXPECT_THAT(TakeLoggedErrors(), testing::Contains(testing::HasSubstr("could not be saved")));
  }
  // The fixture's launch was the first. The one on the full disk couldn't be stored, so this one
  // counts as the second.
  Play("until MainMenu\nexpect GB.levelMax 12\nexpect GB.launchTimes 2");
}

}  // namespace
}  // namespace mirt
