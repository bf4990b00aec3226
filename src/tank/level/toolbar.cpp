/*
 * Sets up the toolbar of an adventure level or a rush scene, keeps the offers current and makes
 * affordable slots pulse. InitButtonSlots_Fish binds each slot to its purchase, sets the starting
 * locks and then reopens what the run has recorded as open. Refresh works out the next offer from
 * the run's progress and leaves the price in the slot, where NotifyBuying compares it with the
 * run's coins. OnFrame counts down the pause between two pulses of a slot.
 */
#include "tank/level/toolbar.h"

#include <algorithm>

#include "core/resources/sprites.h"
#include "core/state/cs_levels.h"
#include "core/state/cs_prices.h"
#include "core/state/cs_tank.h"
#include "core/state/randomize_list.h"
#include "screens/hud/button_gun.h"
#include "screens/hud/button_tool_bar.h"
#include "tank/level/first_level.h"
#include "tank/level/manager_game.h"
#include "tank/level/slot_rules.h"

namespace mirt {
namespace {

using namespace ManagerResource;
using UtilsMirt::IsAdventure;

// In the order of `kBaseFish`.
constexpr Sprite kFishIcons[] = {spriteFishGuppy_Static,        spriteFishCarnivore_Static,
                                 spriteFishUrchinYellow_Static, spriteFishUrchinRed_Static,
                                 spriteFishStarfish_Static,     spriteFishClam_Static,
                                 spriteFishBottle_Static,       spriteFishJelly_Static,
                                 spriteFishMom_Static,          spriteFishUltravore_Static};

constexpr float kReminderRest = 5;
// Taken off once per counted frame: a rest of 5 falls below zero on the 15th, as 15 * 0.35 = 5.25.
constexpr float kRestPerCheck = 0.35f;
constexpr float kFishPulseSeconds = 0.3f;
constexpr float kChestPulseSeconds = 0.4f;
constexpr float kChestPulseScale = 1.8f;

}  // namespace

ButtonToolBar& Toolbar::Slot(E_ButtonToolBarId id) const { return level_.Slot(id); }
M_GameSaved& Toolbar::Run() const { return *level_.mGameSaved; }

void Toolbar::InitButtonSlots_Fish() {
  const M_LevelData& row = *level_.levelData;
  if (row.slot1) InitFishSlot(kSlotFirstFish, *row.slot1);
  if (row.slot2) InitFishSlot(kSlotSecondFish, *row.slot2);
  if (row.slot3) InitFishSlot(kSlotThirdFish, *row.slot3);
  Slot(kSlotFoodQuality)
      .InitButton({}, CS::DATA_BUTTON_FOOD_QUALITY, {*this, &Toolbar::BuyFoodQuality});
  Slot(kSlotFoodQuantity)
      .InitButtonFoodQuantity_Child(CS::DATA_BUTTON_FOOD_QUANTITY,
                                    {*this, &Toolbar::BuyFoodQuantity});
  Slot(kSlotGun).InitButton({}, CS::DATA_BUTTON_UPGRADE_GUN, {*this, &Toolbar::PressGun});
  Slot(kSlotChest)
      .InitButton({}, CS::DATA_BUTTON_CHEST,
                  {*this, IsAdventure() ? &Toolbar::BuyChestPart : &Toolbar::BuyPetEgg});
  // Must run before the loop below, because refreshing the chest in a rush scene reads the size of
  // the egg list.
  if (!IsAdventure()) InitEggs();
  SetStartingLocks();

  for (const E_ButtonToolBarId id : kAllSlots) {
    // Forced, because the run's flag is already true and an unforced call would return before it
    // opens the button.
    if (Run().isUnlockToolbarSlot[ToInt(id)]) level_.UnlockSlot(id, true);
    // Comes after the unlocking, so that a food or gun slot with nothing left to sell ends up
    // closed although the run has it recorded as open.
    Refresh(id);
  }
  reminders_ = {{{kSlotSecondFish, CS::SCALE_NOTIFY_SLOT, kFishPulseSeconds, kReminderRest},
                 {kSlotThirdFish, CS::SCALE_NOTIFY_SLOT, kFishPulseSeconds, kReminderRest},
                 {kSlotChest, kChestPulseScale, kChestPulseSeconds, kReminderRest}}};
}

void Toolbar::InitFishSlot(E_ButtonToolBarId id, const M_SlotData& slot) {
  // The fish's id is copied into the action, which therefore keeps no reference to the level's
  // data. The fish has to be one of `kBaseFish`, as its index there picks the icon.
  Slot(id).InitButton(kFishIcons[kBaseFish.IndexOf(slot.fishId)], slot,
                      {*this, [this, id, fish = slot.fishId] { BuyFish(id, fish); }});
}

// Collects the pets that the player did not select for the rush and shuffles them, so eggs come
// from pets not already chosen.
void Toolbar::InitEggs() {
  for (const E_PetId pet : kAllPets) {
    if (std::ranges::count(GB.ARRAY_SELECTED_PETS_RUSH, pet) == 0)
      listPetsRemainingRush_.push_back(pet);
  }
  UtilsMirt::RandomizeList(listPetsRemainingRush_);
}

// A padlock shows only on the slots that this level is going to open.
void Toolbar::SetStartingLocks() {
  Slot(kSlotFoodQuality).Lock(!IsFirstLevel());
  Slot(kSlotFoodQuantity).Lock(!IsFirstLevel());
  // In adventure, _1_4 is the first level in which a purchase can open the gun; earlier levels
  // show no padlock.
  Slot(kSlotGun).Lock(!IsAdventure() || GB.levelId >= E_LevelId::_1_4);
  Slot(kSlotChest).Lock(true);
}

// Fish slots match no branch and keep the offer they were set up with. A slot that has sold its
// best is closed without a padlock, since it will not open again.
void Toolbar::Refresh(E_ButtonToolBarId id) {
  ButtonToolBar& slot = Slot(id);
  const M_GameSaved& run = Run();
  const auto offer = [&slot](int price) {
    slot.price = price;
    slot.ShowPrice(price);
  };

  if (id == kSlotFoodQuality) {
    if (!HasFoodQualityLeft(run)) return slot.Lock(false);
    const int next = kAllFood.IndexOf(run.foodQuality) + 1;
    slot.SetIcon(spritesFood[next]);
    offer(CS::PRICE_FOOD_QUALITY[next]);
  } else if (id == kSlotFoodQuantity) {
    if (!HasFoodQuantityLeft(run)) return slot.Lock(false);
    slot.ShowNextLevel(run.foodQuantity + 1);
    // The quantity owned is itself the index of the next price, while the label shows one more:
    // with 1 owned, the label gets 2 and the price is entry 1.
    offer(CS::PRICE_FOOD_QUANTITY[run.foodQuantity]);
  } else if (id == kSlotGun) {
    if (run.gunId == kAllGuns.last) return slot.Lock(false);
    slot.SetIcon(SpriteOfGun(Offset(run.gunId, 1)));
    slot.ShowNextLevel(ToInt(run.gunId) + 1);
    offer(level_.levelData->priceGun);
    // From the second gun on, a press opens the choice between coins and diamonds.
    if (run.gunId != E_GunId::Gun1) slot.ShowLabel(">>");
  } else if (id == kSlotChest && IsAdventure()) {
    slot.SetIcon(spritesKey[run.orderKey]);
    offer(level_.levelData->goalMoney);
  } else if (id == kSlotChest) {
    if (countPetBoughtRush_ + 1 >= std::ssize(listPetsRemainingRush_)) return slot.Lock(false);
    slot.SetIcon(spritePetEgg);
    offer(GetPricePetRush());
  }
}

void Toolbar::NotifyBuying(E_ButtonToolBarId id) {
  // The id must be one of the three in `reminders_`, because the search result is used without a
  // check.
  Reminder& reminder = *std::ranges::find(reminders_, id, &Reminder::id);
  ButtonToolBar& slot = Slot(id);
  // The fish slots stop calling after their first purchase; the chest has no such flag and may go
  // on.
  const bool wasBought = (id == kSlotSecondFish && Run().isBoughtSlot2) ||
                         (id == kSlotThirdFish && Run().isBoughtSlot3);
  if (reminder.rest >= 0 || wasBought || !slot.isUnlocked || Run().moneyGreen < slot.price) return;
  reminder.rest = kReminderRest;
  slot.Pulse(reminder.scale, reminder.seconds);
}

void Toolbar::OnFrame() {
  if (!GB.isCallingUpdate) return;
  for (Reminder& reminder : reminders_) {
    // Counting stops once the rest is negative, which leaves the slot ready until NotifyBuying
    // starts a new rest.
    if (reminder.rest >= 0) reminder.rest -= kRestPerCheck;
  }
}

}  // namespace mirt
