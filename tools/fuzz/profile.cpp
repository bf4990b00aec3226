// The save records and the cloud's entries: loaded, and then used by the menu and both kinds of
// tank.

#include <fstream>

#include "core/startup/initer_once.h"
#include "core/state/cs_keys.h"
#include "core/state/cs_scenes.h"
#include "core/state/gb.h"
#include "core/state/id_names.h"
#include "engine/base/files.h"
#include "engine/scene/scene.h"
#include "fuzz/edits.h"
#include "fuzz/target.h"
#include "platform/platform.h"
#include "playtest/hand.h"
#include "playtest/sight.h"
#include "playtest/start.h"
#include "screens/inventory/inventory_fish.h"
#include "screens/inventory/inventory_pet.h"
#include "screens/menu/main_menu.h"
#include "screens/shop/shop.h"

namespace mirt::fuzz {
namespace {

using platform::Entries;

constexpr int kDiamonds = 4321;
constexpr float kPatience = 30;
constexpr const char* kFish[] = {"Goldie.Large", "Mom",      "Piranha", "Terrijaw", "Urchin",
                                 "UrchinRed",    "Starfish", "Clam",    "Booling",  "Jelly"};

// Plays one game to build the sound profile, which the derived targets then damage in their own
// way: as entries in the save store, or as the cloud's file. A run goes through InstallDevice,
// Launch, ExpectProgress, UseProfile and CloseGame in that order, since each needs what the one
// before leaves.
class ProfileTarget : public Target {
 public:
  const json::Node* Original() const override { return &original_; }

 protected:
  // A player near the end, who has left a Zen tank and a level with one of everything in it.
  ProfileTarget() {
    // Set before the first Play, which launches the game with the options as they stand. It stays
    // on for CloudTarget, which reads the cloud file that this game leaves behind.
    options.game.platform.outside.isNetworkOn = true;
    WriteSettings();
    Play("start zen\n spawn pet.DropMoney 0 0\n spawn food.One 0 3\n spawn money.Coin1 1 3");
    Play("wait 1\n wait-press Slot7\n until MainMenu\n start adventure 44");
    for (const char* fish : kFish) Play(fmt::format("spawn fish.{} -4 1", fish));
    for (const E_PetId pet : kAllPets) Play(fmt::format("spawn pet.{} 0 0", NameOf(pet)));
    for (const E_BossId boss : kAllBosses) Play(fmt::format("spawn boss.{} 6 2", NameOf(boss)));
    Play("spawn food.One 0 3\n spawn money.Gem1 1 3\n wait 1.5");
    Play(fmt::format("set save.{} {}\n background", CS::KEYSAVED_PLAYER_MONEY_YELLOW, kDiamonds));
    // Copied while the game still runs, as CloseGame ends the session. The background command
    // comes before it, so that the run is in the store.
    saved = platform::Services().GetSaveStore().All();
    CloseGame();
  }

  void SetOriginal(std::string_view json) { original_ = platform::ParseJson(json).value(); }

  // Writes the entries through a platform opened without a game, which is gone again on return,
  // before Launch starts a game on the same folder. EmptyFolder takes settings.json away with the
  // rest, so it is written anew.
  void InstallDevice(const Entries& entries) {
    EmptyFolder();
    WriteSettings();
    std::string error;
    const auto device = platform::Platform::Open(options.game.platform, error);
    for (const auto& [key, value] : entries) device->GetSaveStore().Set(key, value);
    device->Commit();
  }

  void Launch() {
    const auto isLoaded = [] { return IniterOnce::instance->IsProfileLoaded(); };
    if (!GetSession().WaitUntil(isLoaded, kPatience)) Fail("the profile was not loaded");
  }

  // Damage elsewhere in the profile must not cost these.
  static void ExpectProgress(const Entries& entries) {
    // Judges an entry only where the input left it sound: with 4321 diamonds in the entries the
    // game must show 4321, but with -1 there any outcome will do.
    const auto expect = [&](std::string_view key, int sound, int loaded) {
      if (platform::As<int>(entries, key) == sound && loaded != sound) Fail("{} was lost", key);
    };
    expect(CS::KEYSAVED_PLAYER_MONEY_YELLOW, kDiamonds, GB.moneyYellow);
    expect(CS::KEYSAVED_LEVEL_MAX, ToInt(E_LevelId::_5_8), ToInt(GB.levelMax));
  }

  void UseProfile() {
    OpenMenu();
    UtilsMirt::ShowShop(ShopTab::Fish);
    UtilsMirt::ShowInventoryPet(true);
    MainMenu::instance->ActionButtonExtra_Missions();
    GetSession().Step();

    OpenMenu();
    MainMenu::instance->ActionButtonPlay_Adventure(false);
    PlayOn();

    OpenMenu();
    MainMenu::instance->ActionButtonPlay_VirtualTank(0);
    PlayOn();
    // The fish inventory is opened only once the menu is gone, as a damaged save may keep the tank
    // from opening.
    if (!MainMenu::instance) UtilsMirt::ShowInventoryFish();
    GetSession().Step();
  }

  Entries saved;

 private:
  void WriteSettings() const {
    // The player's name recurs in the file name that CloudTarget::ProfileFile gives.
    std::ofstream(Folder() + "/settings.json") << R"({"playerName": "fuzz"})";
  }

  void OpenMenu();
  void PlayOn();

  json::Node original_;
};

// By the back door, since the splash may have questions for such a player.
void ProfileTarget::OpenMenu() {
  GB.SCENE_ID = CS::SCENE_ID__MAIN_MENU;
  LoadScene(CS::SCENE_NAME__MAIN_MENU);
  GetSession().Step();
  playtest::AwaitScene(GetSession(), CS::SCENE_NAME__MAIN_MENU);
}

// Agrees to resume, shoots and feeds a little, and has the run saved again.
void ProfileTarget::PlayOn() {
  playtest::Hand hand(GetSession());
  for (int turn = 0; turn < 8; ++turn) {
    GetSession().Wait(0.4f);
    // Asked anew at each turn, since the scene may change in between. The tap goes to the spot
    // where the constructor spawned the bosses.
    if (MainMenu::instance) {
      hand.TryPress("PopupAlert/ButtonOk");
    } else {
      hand.TapWorld({6, 2});
    }
  }
  Play("background");
}

class SaveTarget : public ProfileTarget {
 public:
  SaveTarget() {
    SetOriginal(platform::EntriesToJson(saved));
    // Keeps the network out of the runs. The base constructor has closed its game by now, so the
    // next launch takes this up.
    options.game.platform.outside.isNetworkOn = false;
  }

  void Run(std::string_view input) override {
    const auto entries = platform::EntriesFromJson(DocumentFrom(input, *Original()));
    // Input that does not make entries is dropped before a game is launched.
    if (!entries) return;
    InstallDevice(*entries);
    Launch();
    ExpectProgress(*entries);
    UseProfile();
    CloseGame();
  }
};

class CloudTarget : public ProfileTarget {
 public:
  CloudTarget() { SetOriginal(ReadFile(ProfileFile()).value()); }

  // This device has the sound profile, and has never seen the cloud's.
  void Run(std::string_view input) override {
    const std::string document = DocumentFrom(input, *Original());
    InstallDevice(saved);
    // Comes after InstallDevice, which would have deleted the file. The stream closes at the end
    // of the statement, so the file is written out before the launch.
    std::ofstream(ProfileFile()) << document;
    Launch();
    // When the document cannot be read as entries, the device's own profile is the measure.
    ExpectProgress(platform::EntriesFromJson(document).value_or(saved));
    UseProfile();
    CloseGame("The cloud profile is damaged");
  }

 private:
  std::string ProfileFile() const { return options.game.platform.cloudDir + "/profile-fuzz.json"; }
};

const Registered<MakeTarget> kTargets[] = {{"save", Make<SaveTarget>},
                                           {"cloud", Make<CloudTarget>}};

}  // namespace
}  // namespace mirt::fuzz
