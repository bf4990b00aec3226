/*
 * Checks that saved entries survive restarts, a killed process, damaged files, a full disk and
 * files of other formats. Most tests write through one platform, close it, change its files on
 * disk and open it again, since a file may be altered only while no game uses it. The save has a
 * good copy beside it that a launch or close renews and that replaces a damaged save. Health and
 * logged errors tell which of these paths was taken.
 */
#include <filesystem>
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "platform/desktop/entry_file.h"
#include "support/full_disk.h"
#include "support/test_platform.h"

namespace mirt::platform {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr std::string_view kSaveFile = "mirtsuper.es3";

// Where SQLite keeps the number that a file's writer gave it, big-endian.
void SetFormatNumber(std::string& file, int number) {
  constexpr std::size_t kOffset = 60;
  // Writes the highest byte first, with shifts of 24, 16, 8 and 0, so the number 2 becomes 0, 0,
  // 0, 2. The rest of the file stays as it was.
  for (int i = 0; i < 4; ++i) file[kOffset + i] = static_cast<char>(number >> (24 - 8 * i));
}

std::vector<std::string> FilesIn(const TempFolder& folder) {
  std::vector<std::string> names;
  for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
    names.push_back(file.path().filename());
  }
  // A directory is listed in no particular order, so the names are sorted to make two listings
  // comparable.
  std::ranges::sort(names);
  return names;
}

TEST(Store, ReadsBackEveryKindExactlyAfterARestart) {
  // These values are easily changed on the way: the smallest int, a float without a fraction, a
  // float that needs all its digits, and a key with a quote that must be taken as data and not as
  // part of a statement.
  const Entries entries = {{"bool", true},
                           {"int", std::numeric_limits<int>::min()},
                           {"whole float", 3.0f},
                           {"tiny float", 7.038531e-26f},
                           {"'; DROP TABLE entries; --", std::string("\"Zoë\"\n\\ 😍")},
                           {"record", Document{R"({"z":[1,2.5],"a":{}})"}}};
  TestPlatform device;
  for (const auto& [key, value] : entries) device->GetSaveStore().Set(key, value);
  device->GetSaveStore().Set("removed", 1);
  device->GetPreferences().Set("int", 5);
  device->Commit();
  // The removal follows the last Commit, so it is the restart that has to write it. The comparison
  // with entries below fails if the key comes back.
  device->GetSaveStore().Remove("removed");
  device.Restart();

  EXPECT_EQ(device->GetSaveStore().All(), entries);
  // A value of another kind is not converted: asking for a bool as an int gives the default, 9.
  EXPECT_EQ(device->GetSaveStore().GetInt("bool", 9), 9);
  EXPECT_EQ(device->GetPreferences().GetInt("int"), 5);
  EXPECT_EQ(device->GetSaveHealth(), StoreHealth::Sound);
}

TEST(Store, AKilledGameKeepsWholeFramesOnly) {
  TestPlatform device;
  // The death test runs playAndDie in a child process, which opens the same folder. The parent
  // closes its game first so that the child is not the second one there.
  device.Close();
  const auto playAndDie = [&] {
    device.Restart();
    for (const int frame : {1, 2, 3}) {
      device->GetSaveStore().Set("paid", frame);
      // SIGKILL cannot be caught, so no destructor gets a chance to save. The third frame has set
      // "paid" but not "bought" and was not committed, so both must read 2 afterwards and not 3
      // and 2.
      if (frame == 3) std::raise(SIGKILL);
      device->GetSaveStore().Set("bought", frame);
      device->Commit();
    }
  };
  EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");

  device.Restart();
  EXPECT_EQ(device->GetSaveStore().All(), (Entries{{"bought", 2}, {"paid", 2}}));
}

TEST(Store, ADamagedFileIsSetAsideAndTheGoodCopyUsed) {
  const std::pair<const char*, void (*)(std::string&)> damages[] = {
      {"emptied", [](std::string& file) { file.clear(); }},
      {"cut in the header", [](std::string& file) { file.resize(50); }},
      {"cut in half", [](std::string& file) { file.resize(file.size() / 2); }},
      {"garbage", [](std::string& file) { file.assign(9000, '\xa7'); }},
      {"one digit changed", [](std::string& file) { file[file.find("987654")] = '1'; }},
  };
  for (const auto& [name, damage] : damages) {
    SCOPED_TRACE(name);
    TestPlatform device;
    device->GetSaveStore().Set("diamonds", 987654);
    // Closing renews the good copy, which is what the next launch has to restore 987654 from.
    device.Close();
    std::string content = *ReadFile(device.folder.Path(kSaveFile));
    damage(content);
    device.folder.Write(kSaveFile, content);

    device.Restart();
    EXPECT_EQ(device->GetSaveHealth(), StoreHealth::Restored);
    EXPECT_THAT(TakeLoggedErrors(), Contains(HasSubstr("damaged and has been set aside")));
    // Restored describes a single launch. The second one finds a sound file, and the damaged
    // content still lies untouched under its new name.
    device.Restart();
    EXPECT_EQ(device->GetSaveHealth(), StoreHealth::Sound);
    EXPECT_EQ(device->GetSaveStore().GetInt("diamonds"), 987654);
    EXPECT_EQ(ReadFile(device.folder.Path("mirtsuper.es3.damaged-1")), content);
  }
}

TEST(Store, WithBothFilesDamagedItStartsEmptyAndOverwritesNeither) {
  TestPlatform device;
  device.Close();
  // The name damaged-1 is taken, so the save has to move to damaged-2 and leave the earlier file
  // alone. The good copy is numbered separately and starts at 1.
  device.folder.Write("mirtsuper.es3.damaged-1", "earlier");
  device.folder.Write(kSaveFile, "this is no database");
  device.folder.Write("mirtsuper.es3.good", "nor is this one");
  device.Restart();
  EXPECT_EQ(device->GetSaveHealth(), StoreHealth::Lost);
  device->GetSaveStore().Set("level", 1);
  device.Restart();

  EXPECT_EQ(device->GetSaveStore().GetInt("level"), 1);
  EXPECT_EQ(ReadFile(device.folder.Path("mirtsuper.es3.damaged-1")), "earlier");
  EXPECT_EQ(ReadFile(device.folder.Path("mirtsuper.es3.damaged-2")), "this is no database");
  EXPECT_EQ(ReadFile(device.folder.Path("mirtsuper.es3.good.damaged-1")), "nor is this one");
}

TEST(Store, AFailedWriteIsReportedOnceKeptAndRetried) {
  // The first write builds a new file while later ones change an existing file, so both ways of
  // failing are tried.
  for (const bool isFirstWrite : {true, false}) {
    TestPlatform device;
    if (!isFirstWrite) device->GetSaveStore().Set("level", 1);
    device->Commit();
    Tracked owner;
    std::string events;
    device->onSaveFailed.Connect(owner, [&](const std::string&) { events += "failed "; });
    device->onSaveRecovered.Connect(owner, [&] { events += "recovered"; });
    const auto play = [&] {
      // Many frames pass so that the write is retried several times on the full disk without a
      // second report, and at least once after there is room again.
      for (int frame = 0; frame < 200; ++frame) device->Commit();
    };
    {
      const FullDisk fullDisk;
      device->GetSaveStore().Set("level", 2);
      play();
    }
    EXPECT_EQ(events, "failed ");
    play();
    EXPECT_EQ(events, "failed recovered");
    device.Restart();
    EXPECT_EQ(device->GetSaveStore().GetInt("level"), 2);
  }
}

TEST(Store, AWholeLaunchOnAFullDiskLeavesTheProfileIntact) {
  TestPlatform device;
  device->GetSaveStore().Set("level", 7);
  device.Close();
  int levelOnFullDisk = 0;
  {
    const FullDisk fullDisk;
    device.Restart();
    // Reading must still work without any room to write. The 8 set next is lost, but the attempt
    // to save it may not harm the 7 already on disk.
    levelOnFullDisk = device->GetSaveStore().GetInt("level");
    device->GetSaveStore().Set("level", 8);
    device.Close();
  }
  EXPECT_EQ(levelOnFullDisk, 7);
  EXPECT_THAT(TakeLoggedErrors(), Contains(HasSubstr("could not be saved")));
  device.Restart();
  EXPECT_EQ(device->GetSaveHealth(), StoreHealth::Sound);
  EXPECT_EQ(device->GetSaveStore().GetInt("level"), 7);
}

TEST(Store, AFileOfANewerFormatIsNeverTouchedAndTheGameSaysWhy) {
  const std::string_view files[] = {kSaveFile, "preferences.db", "mirtsuper.es3.good"};
  for (const std::string_view file : files) {
    SCOPED_TRACE(file);
    TestPlatform device;
    device->GetSaveStore().Set("level", 3);
    device->GetPreferences().Set("volume", 1);
    device.Close();
    // The good copy matters only when the file itself is gone.
    if (file.ends_with(".good")) std::filesystem::remove(device.folder.Path(kSaveFile));
    std::string content = *ReadFile(device.folder.Path(file));
    SetFormatNumber(content, EntryFile::kFormat + 1);
    device.folder.Write(file, content);
    // Taken after the change, so the comparison below also notices a file that a refused launch
    // added, renamed or set aside.
    const auto filesBefore = FilesIn(device.folder);

    std::string error;
    const Options options{.dataDir = device.folder.Path(), .isScripted = true};
    // A second launch shows that the first refusal left nothing behind that would let the game
    // open after all.
    for (int launch = 0; launch < 2; ++launch) {
      EXPECT_EQ(Platform::Open(options, error), nullptr);
      EXPECT_THAT(error, HasSubstr("saved by a newer version of the game"));
      EXPECT_THAT(error, HasSubstr(file));
    }
    EXPECT_EQ(ReadFile(device.folder.Path(file)), content);
    EXPECT_EQ(FilesIn(device.folder), filesBefore);
  }
}

TEST(Store, AGoodCopyOfANewerFormatIsNotRenewedOverBesideASoundSave) {
  TestPlatform device;
  device->GetSaveStore().Set("level", 3);
  device.Close();
  std::string content = *ReadFile(device.folder.Path("mirtsuper.es3.good"));
  SetFormatNumber(content, EntryFile::kFormat + 1);
  // Here the save itself is sound, so the game opens, unlike when only a newer good copy is left.
  // Comparing the bytes at the end shows that neither the launch nor the close replaced the copy.
  device.folder.Write("mirtsuper.es3.good", content);

  device.Restart();  // Both a launch and a close renew the good copy.
  device->GetSaveStore().Set("level", 4);
  device.Close();
  EXPECT_EQ(ReadFile(device.folder.Path("mirtsuper.es3.good")), content);
}

TEST(Store, AFileOfAnOlderFormatIsReadAsBefore) {
  TestPlatform device;
  device->GetSaveStore().Set("level", 3);
  device.Close();
  std::string content = *ReadFile(device.folder.Path(kSaveFile));
  // Format 0 is older than the current one. Such a file has to be read in place and not be treated
  // as damaged.
  SetFormatNumber(content, 0);
  device.folder.Write(kSaveFile, content);
  device.Restart();
  EXPECT_EQ(device->GetSaveHealth(), StoreHealth::Sound);
  EXPECT_EQ(device->GetSaveStore().GetInt("level"), 3);
}

TEST(Store, AFailedWriteNamesTheStepThatFailed) {
  TestPlatform device;
  std::string reason;
  Tracked owner;
  device->onSaveFailed.Connect(owner, [&](const std::string& error) { reason = error; });
  // The first write builds the file aside and renames it, which a folder in its place stops.
  std::filesystem::create_directories(device.folder.Path("mirtsuper.es3/in the way"));
  // The platform was opened before the folder took the place of the save, so the obstacle is met
  // by this first write and not at launch.
  device->GetSaveStore().Set("level", 2);
  device->Commit();
  EXPECT_THAT(reason, HasSubstr("Is a directory"));
  EXPECT_THAT(reason, Not(HasSubstr("no room")));
  // Empties the error log, as the failure was expected.
  TakeLoggedErrors();
}

TEST(Store, ASecondCopyAndAnUnusableFolderAreRefusedWithAReason) {
  const TestPlatform running;
  std::string error;
  // The running game holds this folder for as long as it lives, so a second one is turned away
  // with a null result and a reason in error.
  EXPECT_EQ(Platform::Open({.dataDir = running.folder.Path()}, error), nullptr);
  EXPECT_EQ(error, "The game is already running.");
  // The path leads through "lock" in the running game's folder. It needs a reason of its own,
  // which must replace the text left by the first call.
  EXPECT_EQ(Platform::Open({.dataDir = running.folder.Path("lock/inside")}, error), nullptr);
  EXPECT_THAT(error, HasSubstr("cannot be used"));
}

}  // namespace
}  // namespace mirt::platform
