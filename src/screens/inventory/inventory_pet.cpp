/*
 * Runs the pet inventory, where pets are picked for the team, looked at, and raised by stars that
 * cost DNA. Pressing a cell goes through SelectPet, which changes the team in pet_selection and
 * then redraws cells and detail from the state in GB. Upgrades and purchases change the pet's info
 * there, save it and redraw in the same way. Leaving by Back or Play stores the team before
 * syncing. In management mode the team is neither changed by a press nor shown.
 */
#include "screens/inventory/inventory_pet.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/audio/sound.h"
#include "core/daily/missions.h"
#include "core/localization/terms.h"
#include "core/persistence/stored_keys.h"
#include "core/persistence/sync.h"
#include "core/resources/effects.h"
#include "core/scenes/navigation.h"
#include "core/services/analytics.h"
#include "core/state/cs_analytics.h"
#include "core/state/cs_language.h"
#include "core/state/cs_pets.h"
#include "core/state/cs_prices.h"
#include "core/state/cs_scenes.h"
#include "core/ui/alert.h"
#include "core/ui/placing.h"
#include "core/utils/format.h"
#include "creatures/pets/pet.h"
#include "screens/hud/ornaments.h"
#include "screens/inventory/furnishings.h"
#include "screens/inventory/pet_selection.h"
#include "screens/inventory/scene_below.h"
#include "tank/rules/mode.h"
#include "tank/rules/purse.h"

namespace mirt {
namespace {

namespace Terms = ScriptLocalization;

// The next star asks for this many levels times its number: going from 2 stars to 3 needs level
// 15.
constexpr int kPlayerLevelsPerStar = 5;

// A reference into the stored state, so whoever changes it must also save GB.PETS_INFO.
M_PetInfo& InfoOf(E_PetId pet) { return GB.PETS_INFO.At(KeyOf(pet)); }
bool HasAllStars(const M_PetInfo& info) { return info.stars >= CS::STARS_PET_MAX; }
// Indexed by the stars already owned, so it is meant for pets below the maximum. Callers test
// HasAllStars first or rely on the upgrade button being off.
int PriceOfNextStar(const M_PetInfo& info) { return CS::DNA_AMOUNT_TO_UPGRADE[info.stars]; }

std::string GuideLine() {
  const int slots = GB.QUANTITY_SLOT_PET;
  const int free = pet_selection::FreeSlots();
  if (free <= 0) return Terms::aPets_are_ready_();
  // The translated pattern is known only at run time, hence fmt::runtime. With 3 slots, 3 free
  // ones give this line, 1 free gives "3 >> Remaining: 1" in the player's words, and 0 free gives
  // the line above.
  if (free == slots) return fmt::format(fmt::runtime(Translate("aSelect_n_pets")), slots);
  return fmt::format("{}: {} >> {}: {}", Terms::Select(), slots, Terms::Remaining(), free);
}

std::string Description(const M_PetData& pet, int stars) {
  std::string text = fmt::format("<b>{}:</b>\n{}\n\n<b>{} (lv {}/{}):</b>", CS::STR_ABILITIES,
                                 pet.description, CS::STR_PROPERTIES, stars, CS::STARS_PET_MAX);
  const auto addLine = [&text](const std::string& word, const std::string& value) {
    // A property without a value gets no line at all.
    if (!value.empty()) text += fmt::format("\n- {}: {}", word, value);
  };
  addLine(CS::STR_ATTACK, pet.attack);
  addLine(CS::STR_SPEED, pet.speed);
  addLine(CS::STR_REST, pet.rest);
  return text;
}

std::string DnaOffer() {
  return fmt::format("{}\n{} {} = {} DNA", Terms::aWould_you_like_to_buy_DNA(),
                     CS::PRICE_DNA_WITH_DIAMONDS, Terms::Diamonds(),
                     CS::QUANTITY_DNA_BOUGHT_WITH_DIAMONDS);
}

// Pets swimming in the Zen tank are objects of their own, so a new star has to be passed on to
// each one of this kind.
void UpgradeLivePet(E_PetId petId, int stars) {
  if (!IsInZenTank()) return;
  for (const Entity* pet : GB.petCurrent) {
    if (pet->petId == petId) pet->petComp->UpgradeStar(stars);
  }
}

}  // namespace

InventoryPet& UtilsMirt::ShowInventoryPet(bool isManagementOnly, SceneObject* parent) {
  InventoryPet& inventory = ShowPopupTemplate(BuildInventoryPet, parent);
  GB.goInventoryPet = inventory.Object();
  // Must be set before Init, which reads it to choose the layout.
  inventory.isManagementOnly = isManagementOnly;
  inventory.Init();
  return inventory;
}

// Meant to run once for each inventory, as AddCells only appends. The guide has to go before the
// cells are added, because hiding it makes the cells taller and the pets in them are scaled to the
// cell's size at that moment.
void InventoryPet::Init() {
  if (isManagementOnly) HideGuide();
  if (isManagementOnly || IsInZenTank()) HideButtonPlay();
  AddCells();
  ShowCells();
}

void InventoryPet::ShowCells() {
  for (const CellPet& cell : listCellPet) {
    const M_PetInfo& info = InfoOf(cell.petId);
    // HasAllStars comes first so that no price is looked up for a finished pet. The player's level
    // is not considered here, only when the upgrade is pressed.
    const bool isUpgradable = !HasAllStars(info) && info.dna >= PriceOfNextStar(info);
    cell.imgBg->SetSprite(isUpgradable ? kNicheOrange : kNicheBlue);
    cell.goUpgradable->SetActive(isUpgradable);
    cell.imgStars5->SetLit(info.stars);
    cell.goHighlight->SetActive(!isManagementOnly && pet_selection::Contains(cell.petId));
  }
  if (isManagementOnly) return;
  textGuide->SetText(GuideLine());
  ShowTeam();
}

void InventoryPet::SelectPet(E_PetId petId) {
  PlayClick();
  if (!isManagementOnly) pet_selection::Toggle(petId);
  // The second press on a pet still toggles its place in the team, but its preview is not built
  // again.
  if (std::exchange(petId_CurrentSelected, petId) != petId) ShowPreview();
  ShowCells();
  ShowDetail();
  textDescription->Object().GetAbove<ui::ScrollView>()->JumpTo(0);
}

// Needs a chosen pet, so it runs only after SelectPet has set one.
void InventoryPet::ShowDetail() {
  const M_PetData& data = CS::DATA_PET.At(petId_CurrentSelected);
  const M_PetInfo& info = InfoOf(petId_CurrentSelected);
  textName->SetText(data.name);
  textDescription->SetText(Description(data, info.stars));
  imgStars5->SetLit(info.stars);

  goDnaOwning->SetActive(true);
  goButtonUpgrade->SetActive(!HasAllStars(info));
  // The factor 1.0f makes this a division of floats: 30 DNA of 40 fill 0.75 of the bar, where
  // whole numbers would give 0. A finished pet has no next price and shows a full bar.
  barDnaOwning->SetFraction(HasAllStars(info) ? 1 : 1.0f * info.dna / PriceOfNextStar(info));
  barDnaOwning->Label().SetText(UtilsMirt::FormatNumberMoney(info.dna));
  if (!HasAllStars(info)) textPriceUpgrade->SetText(std::to_string(PriceOfNextStar(info)));
}

// The level is asked for before the DNA, so nobody is offered DNA for a star that the level still
// forbids. The event counts presses, including those that lead to no upgrade.
void InventoryPet::ActionButtonUpgrade() {
  if (upgrading_.IsBlocking()) return;
  PlayClick();
  UtilsMirt::Analytic(CS::ANALYTIC_EVENT_MIRT_UPGRADE_PET_WITH_DIAMONDS);
  const M_PetInfo& info = InfoOf(petId_CurrentSelected);
  if (!RequirePlayerLevel(kPlayerLevelsPerStar * (info.stars + 1))) return;
  if (info.dna >= PriceOfNextStar(info)) return UpgradePet();
  UtilsMirt::ShowPopupAlert({.title = Terms::aNot_enough_DNA_(),
                             .content = DnaOffer(),
                             .isConfirm = true,
                             .actionButtonOk = {*this, &InventoryPet::BuyDna}});
}

void InventoryPet::UpgradePet() {
  // Further presses are ignored while the guard blocks, so a quick double press does not pay for
  // two stars.
  upgrading_.Block();
  UtilsMirt::SetStatusMission(E_MissionId::UpgradeAStarForAPet, CS::MISSION_STATUS_CLAIM);
  M_PetInfo& info = InfoOf(petId_CurrentSelected);
  // Paid before the star is added, because the price depends on the current stars: at 2 stars it
  // is entry 2 of the table, and after the increment it would be entry 3.
  info.dna -= PriceOfNextStar(info);
  ++info.stars;
  SaveField(GB.PETS_INFO);
  GB.triggerSync = true;
  UpgradeLivePet(petId_CurrentSelected, info.stars);

  PlaySound(acSound_StarPopup);
  AddBurst(*goContainerPet, ManagerResource::vfxGrowUpGreen);
  // Called while the row still shows the old count. ShowDetail then sets the same row to the new
  // one.
  imgStars5->LightNext();
  ShowCells();
  ShowDetail();
}

// Only adds the DNA and leaves the star to another press of the upgrade button. If the payment
// fails, the pet's info stays as it was.
void InventoryPet::BuyDna() {
  UtilsMirt::Analytic(CS::ANALYTIC_EVENT_MIRT_UPGRADE_PET_WITH_DIAMONDS);
  if (!UtilsMirt::Buy(CS::PRICE_DNA_WITH_DIAMONDS, true)) {
    return Notify(Terms::aNot_enough_diamonds_please_purchase());
  }
  UtilsMirt::Analytic(CS::ANALYTIC_EVENT_MIRT_UPGRADE_PET_WITH_DIAMONDS_OK);
  InfoOf(petId_CurrentSelected).dna += CS::QUANTITY_DNA_BOUGHT_WITH_DIAMONDS;
  SaveField(GB.PETS_INFO);
  GB.triggerSync = true;
  ShowCells();
  ShowDetail();
}

void InventoryPet::ActionButtonBack() {
  PlayClick();
  pet_selection::Store();
  UtilsMirt::SyncData(false);
  popup->Close();
  ShowSceneBelow();
}

void InventoryPet::ActionButtonPlay() {
  PlayClick();
  const int free = pet_selection::FreeSlots();
  if (free <= 0) return PlayReally();
  // Here Cancel is the answer that starts the game with slots left free, while OK brings no action
  // of its own and leaves the player to choose more.
  UtilsMirt::ShowPopupAlert(
      {.title = Terms::aSelect_more_pets(),
       .content = Terms::aWould_you_like_select_more_pets() + std::to_string(free),
       .isConfirm = true,
       .actionButtonCancel = {*this, &InventoryPet::PlayReally}});
}

void InventoryPet::PlayReally() {
  pet_selection::Store();
  UtilsMirt::SyncData(false);

  const bool isRush = !UtilsMirt::IsAdventure();
  std::vector<std::string> names = UtilsMirt::ConvertPetIdToStrings(pet_selection::Chosen());
  // Turns round only the names for the analytics event; the stored team keeps its order.
  if (isRush) std::ranges::reverse(names);
  UtilsMirt::Analytic(CS::ANALYTIC_EVENT_MIRT_PETS, fmt::format("{}", fmt::join(names, ", ")));

  // Both modes load the same scene by name, so the id has to be set before the change of scene to
  // tell them apart.
  GB.SCENE_ID = isRush ? CS::SCENE_ID__MIRT_RUSH : CS::SCENE_ID__MIRT_ADVENTURE;
  UtilsMirt::GotoScene(CS::SCENE_NAME__GAME, *this);
}

}  // namespace mirt
