/*
 * Works out when a kind of fish gets hungry and what it drops, from two constant tables that are
 * searched by kind. The drop also depends on the growth stage that the record holds at that
 * moment, so the stage has to be set before the type, and a later change of stage reaches the drop
 * only through another call.
 */
#include "core/state/table_records.h"

namespace mirt {

namespace {

struct Appetite {
  E_FishId type;
  float hungry;
  float hungryMuch;
  float starved;
};

constexpr Appetite kAppetites[] = {
    {E_FishId::Goldie, 8, 16, 36},    {E_FishId::Piranha, 10, 20, 40},
    {E_FishId::Urchin, 2, 10, 20},    {E_FishId::UrchinRed, 2, 10, 20},
    {E_FishId::Starfish, 10, 20, 50}, {E_FishId::Clam, 10, 20, 50},
    {E_FishId::Booling, 10, 20, 50},  {E_FishId::Jelly, 12, 24, 55},
    {E_FishId::Mom, 8, 16, 36},       {E_FishId::Terrijaw, 16, 30, 60},
};

constexpr std::nullopt_t kAnyStage = std::nullopt;
// An empty optional under two names, so that a row shows whether it leaves out a condition or a
// result.
constexpr std::nullopt_t kUnchanged = std::nullopt;

// Every row that matches applies, and leaves alone what it does not give.
struct Drop {
  E_FishId type;
  std::optional<E_FishChildId> stage;
  std::optional<E_MoneyId> money;
  std::optional<float> seconds;
};

// Where two matching rows give the same value, the later one wins, so a row for any stage belongs
// above the rows for single stages.
constexpr Drop kDrops[] = {
    {E_FishId::Goldie, kAnyStage, kUnchanged, 8},
    {E_FishId::Goldie, E_FishChildId::Small, E_MoneyId::None, kUnchanged},
    {E_FishId::Goldie, E_FishChildId::Medium, E_MoneyId::Coin1, kUnchanged},
    {E_FishId::Goldie, E_FishChildId::Large, E_MoneyId::Coin2, kUnchanged},
    {E_FishId::Goldie, E_FishChildId::Star, E_MoneyId::Gem1, kUnchanged},
    {E_FishId::Goldie, E_FishChildId::King, E_MoneyId::Gem4, kUnchanged},
    {E_FishId::Piranha, kAnyStage, kUnchanged, 9},
    {E_FishId::Piranha, E_FishChildId::Small, E_MoneyId::Gem4, kUnchanged},
    {E_FishId::Piranha, E_FishChildId::Star, E_MoneyId::Gem5, kUnchanged},
    {E_FishId::Starfish, kAnyStage, E_MoneyId::Gem3, 10},
    {E_FishId::Clam, kAnyStage, E_MoneyId::Gem6, 0.5f},
    {E_FishId::Booling, kAnyStage, E_MoneyId::Gem2, 0.5f},
    {E_FishId::Jelly, kAnyStage, E_MoneyId::Gem5, 12},
    {E_FishId::Mom, E_FishChildId::Small, E_MoneyId::None, kUnchanged},
    {E_FishId::Mom, E_FishChildId::Medium, E_MoneyId::GuppySmall, 30},
    {E_FishId::Mom, E_FishChildId::Large, E_MoneyId::GuppySmall, 20},
    {E_FishId::Terrijaw, kAnyStage, E_MoneyId::Gem7, 10},
};

}  // namespace

// A kind without a row in a table keeps the values that the record had before: Urchin gets hunger
// timers here, but its drop is left as it was.
void M_FishData::SetFishType(E_FishId type) {
  fishType = type;
  for (const Appetite& appetite : kAppetites) {
    if (appetite.type != type) continue;
    hungryTimer_Game = appetite.hungry;
    hungryMuchTimer_Game = appetite.hungryMuch;
    hungryDeadTimer_Game = appetite.starved;
  }
  for (const Drop& drop : kDrops) {
    // A row without a stage compares the present stage with itself and so fits every stage. A
    // Large Goldie takes 8 seconds from its first row and Coin2 from its Large row.
    if (drop.type != type || drop.stage.value_or(fishChildId) != fishChildId) continue;
    dropMoneyType_Game = drop.money.value_or(dropMoneyType_Game);
    dropMoneyTimer_Game = drop.seconds.value_or(dropMoneyTimer_Game);
  }
}

}  // namespace mirt
