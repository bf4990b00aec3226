/*
 * Refills the tables and strings whose text depends on the language: tips, missions, shop goods,
 * pet card headings, and the pet and fish tables. The source rows hold Term values, which are
 * called only during a rebuild, so the globals keep one language's text until
 * InitVarsWithLanguages runs again. A repeated run is possible because each step empties or
 * overwrites what it fills.
 */
#include "core/state/cs_language.h"

#include "core/localization/terms.h"
#include "core/state/cs_fish.h"
#include "core/state/cs_pets.h"

namespace mirt::CS {

namespace {

using namespace ScriptLocalization;

constexpr char kAdsPackId[] = "diamonds_ads";
constexpr int kAdsPackDiamonds = 100;
constexpr float kBackdropPrice = 15000;

constexpr Term kTips[] = {
    aWelcome_to_Duvozivo,       aUse_gems_to_buy,        aUse_DNA_to_upgrade,
    aUpgrade_gun_while_playing, aCollect_DNA_by_playing, aCollect_gems_by_playing,
    aWhen_monster_appears,      aFeed_fish_3_times,
};

// In the order of `E_MissionId`.
constexpr Term kMissionNames[] = {
    aUpgrade_a_star_for_a_pet,     aShare_game_result_on,           aWin_a_level_in_Adventure_mode,
    aWin_a_match_in_Rush_mode,     aWin_a_game_in_Rush_M3_mode,     aBuy_a_fish_for_Zen_mode,
    aBuy_a_rare_fish_for_Zen_mode, aBuy_a_rarest_fish_for_Zen_mode,
};

struct MiscRow {
  E_MiscId id;
  float price;
  Term name;
  Term description;
};

constexpr MiscRow kMisc[] = {
    {E_MiscId::AlienAttractor, 10000, aCall_monsters_out, aAllow_monsters},
    {E_MiscId::AddSlotFish, 2000, aAdd_a_fish_slot, aAdd_a_fish_slot_for},
    {E_MiscId::AddSlotPet, 50000, aAdd_a_pet_slot, aAdd_a_pet_slot_for},
    {E_MiscId::AddTank, 20000, aAdd_a_scene, aAdd_a_scene_for},
    {E_MiscId::FishNotExpressHungry, 5000, aHide_fish_s_hungry_state,
     aOption_to_hide_fish_s_hungry_state},
    {E_MiscId::FishNotDropMoney, 5000, aHide_fish_s_coins, aOption_to_hide_fish_s_coins},
};

void BuildShops() {
  // Without this, a second run would append the same six goods again. References into the old list
  // end here.
  SHOP_MISC.clear();
  for (const MiscRow& row : kMisc) {
    SHOP_MISC.push_back({.name = row.name(),
                         .description = row.description(),
                         .price = row.price,
                         .valueMiscId = row.id});
  }
  // The names are literals, so they stay the same in every language.
  SHOP_TANKS = {
      {.name = "S2", .price = kBackdropPrice, .valueTankId = E_TankId::Tank2},
      {.name = "S3", .price = kBackdropPrice, .valueTankId = E_TankId::Tank3},
      {.name = "S4", .price = kBackdropPrice, .valueTankId = E_TankId::Tank4},
      {.name = "S5", .price = kBackdropPrice, .valueTankId = E_TankId::Tank5},
  };
  // The id serves as both map key and productId, and the two must stay equal.
  SHOP_MONEY_MIRT = {{kAdsPackId, {.productId = kAdsPackId, .valueMoney = kAdsPackDiamonds}}};
}

void ReadPetCardWords() {
  STR_PROPERTIES = Characteristics();
  STR_ABILITIES = Abilities();
  STR_SPEED = Speed();
  STR_REST = Rest();
  STR_ATTACK = Attack();
}

}  // namespace

void InitVarsWithLanguages() {
  TIPS.clear();
  for (Term tip : kTips) TIPS.push_back(tip());
  // The id is the index, so kMissionNames needs an entry for each value in kAllMissions, counted
  // from 0. The whole record is replaced, not just its name.
  for (E_MissionId id : kAllMissions) MISSIONS[id] = {id, kMissionNames[ToInt(id)]()};
  BuildShops();
  ReadPetCardWords();
  DATA_PET = BuildPetTable();
  DATA_FISH = BuildFishTable();
}

}  // namespace mirt::CS
