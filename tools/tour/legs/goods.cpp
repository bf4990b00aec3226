/*
 * Plays scripted tours of the shop, the pet screen and the fish cabinets, with kLegs tying each
 * function to its name. The steps are strings handed to tour.Play, and between them the code
 * changes GB directly. The order matters: a script first starts a scene, then the state is set,
 * and only then is the button pressed that opens the screen showing it.
 */
#include "core/localization/terms.h"
#include "core/state/cs_fish.h"
#include "core/state/gb.h"
#include "core/state/id_names.h"
#include "screens/inventory/zen_fish.h"
#include "screens/shop/shop_rules.h"
#include "tour/tour.h"

namespace mirt::tour {
namespace {

constexpr int kCabinetCells = 25;

// Which fish are on offer changes by the day.
std::string LongestFishInfo() {
  namespace Terms = ScriptLocalization;
  return fmt::format("{}: Terrijaw.\n{}: {}.\n{}", Terms::Fish_type(), Terms::Scarcity(),
                     Terms::RAREST(), Terms::aIt_was_trained());
}

void Shop(Tour& tour) {
  tour.Play(R"(
    start menu 6; wait-press BarButtonsExtra/ButtonShop; wait 4; stop before-zen
    start menu 10; set GB.level 50; set GB.moneyYellow 100000
    wait-press BarButtonsExtra/ButtonShop; wait 4; stop fish
  )");
  // The cells are numbered from 1, and whichever fish each one holds today is read.
  for (int cell = 1; cell <= 6; ++cell)
    tour.Play("press CellFish{}/ButtonInfo; wait 1; read fish-info", cell);
  // Today's fish may have short texts, so a long one is tried in the same speech bubble.
  tour.Try("Canvas/Shop/Panel/Stage/Bubbles/DialogBubble/Container/Speech/Text", LongestFishInfo());
  tour.Play(R"(
    wait 4; stop fish-info
    press TabDiamonds; wait 0.5; press CellMoney/ButtonInfo; wait 4; stop diamonds
    ads reward; press CellMoney/ButtonBuy; wait 3; read ad-watched
    set GB.shopMoney_ButtonAds_TimesSeen 10; wait 3; read ads-used-up; press DialogBox/ButtonContinue
    press TabScenes; wait 0.5; press CellS2/ButtonInfo; wait 4; stop scenes
    press TabExtras; wait 0.5
  )");
  for (const E_MiscId extra : kAllMisc)
    tour.Play("press Cell{}/ButtonInfo; wait 1; read extra-info", NameOf(extra));
  tour.Play(R"(
    wait 4; stop extras
    press CellAddTank/ButtonBuy; wait 2; read bought
    press TabFish; wait 0.5; press CellFish1/ButtonBuy; wait 1.5; stop choose-tank
    press PopupChooseVTTank/ButtonOk; wait 3; press CellFish2/ButtonBuy
    wait-press PopupChooseVTTank/ButtonOk; wait 4; stop delivered
  )");
}

void Pets(Tour& tour) {
  tour.Play(R"(
    start menu 10; wait-press ButtonAdventure; wait-press Level2-1; wait 1.5; stop choose
    set GB.petAdventure []; press PetDropMoney; press InventoryPet/ButtonPlay
    wait 1; stop free-slots
    start menu 45; set GB.level 100; set GB.moneyYellow 5000
  )");
  // Emptied first, so that a pet the save already holds is not listed twice.
  GB.petsUnlocked.clear();
  for (const E_PetId pet : kAllPets) GB.petsUnlocked.push_back(pet);
  tour.Play("wait-press ButtonPets; wait 1.5; stop all");
  for (const E_PetId pet : kAllPets) tour.Play("press Pet{0}; wait 0.5; stop {0}", NameOf(pet));
  // The loop leaves the last pet pressed, so this one is chosen again before the upgrade.
  tour.Play("press PetDropMoney; press ButtonUpgrade; wait 1; stop buy-dna");
}

// Each kind of fish, a cabinet at a time.
void Fish(Tour& tour) {
  std::vector<E_FishId> kinds;
  for (const E_FishId kind : kAllFish) {
    if (CS::HasFishData(kind)) kinds.push_back(kind);
  }
  // With 30 kinds, the second round has first = 25, count = min(25, 5) = 5 and tank = 1.
  for (int first = 0; first < std::ssize(kinds); first += kCabinetCells) {
    const int count = std::min<int>(kCabinetCells, std::ssize(kinds) - first);
    const int tank = first / kCabinetCells;
    tour.Play("start zen {}; set GB.QUANTITY_SLOT_FISH_VT_TANK {}", tank + 1, kCabinetCells);
    // The presses below take Fish1 to be kinds[first], Fish2 the next and so on, so fish left in
    // the tank would spoil the pairing of picture and name.
    GB.fishVTTank[tank].clear();
    for (int i = 0; i < count; ++i) zen_fish::Reserve(kinds[first + i], tank);
    tour.Play("wait-press Slot1; wait 1.5");
    for (int i = 0; i < count; ++i)
      tour.Play("press Fish{}; wait 0.5; stop {}", i + 1, NameOf(kinds[first + i]));
  }
}

const RegisteredLeg kLegs[] = {{"shop", Shop}, {"pets", Pets}, {"fish", Fish}};

}  // namespace
}  // namespace mirt::tour
