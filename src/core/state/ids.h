/*
 * Gathers the identifier enums and gives them arithmetic, text keys and ranges that can be looped
 * over. All of it works on the enum's number, so a range is right only while its members are
 * numbered without gaps. The constants at the end fix which members count as the whole set, and
 * lookups such as `NameOf` rely on their first member.
 */
#pragma once

#include <string>
#include <type_traits>

#include "core/state/behaviour_ids.h"
#include "core/state/object_ids.h"
#include "core/state/progress_ids.h"

namespace mirt {

template <class Id>
concept IsId = std::is_enum_v<Id>;

template <IsId Id>
constexpr int ToInt(Id id) {
  return static_cast<int>(id);
}

// The member that many places later in its set.
template <IsId Id>
constexpr Id Offset(Id id, int places) {
  // The result is not checked: an offset past the set gives a number with no member.
  return static_cast<Id>(ToInt(id) + places);
}

// The key of an identifier in a saved dictionary: its number as decimal text.
template <IsId Id>
std::string KeyOf(Id id) {
  return std::to_string(ToInt(id));
}
// For keys that have no enum, such as stages; `IsId` keeps plain numbers out of the template.
inline std::string KeyOf(int number) { return std::to_string(number); }

// Consecutive members of a set, both ends included.
template <IsId Id>
struct IdRange {
  struct Iterator {
    Id id;

    constexpr Id operator*() const { return id; }
    constexpr void operator++() { id = Offset(id, 1); }
    bool operator==(const Iterator&) const = default;
  };

  Id first;
  Id last;

  constexpr bool Contains(Id id) const { return first <= id && id <= last; }
  constexpr int size() const { return ToInt(last) - ToInt(first) + 1; }
  constexpr Id operator[](int index) const { return Offset(first, index); }
  constexpr int IndexOf(Id id) const { return ToInt(id) - ToInt(first); }
  constexpr Iterator begin() const { return {first}; }
  // One past the last member, for comparison only: for `kAllFood` it is 1000008, which names no
  // food.
  constexpr Iterator end() const { return {Offset(last, 1)}; }
};

inline constexpr IdRange<E_FishId> kAllFish{E_FishId::Goldie, E_FishId::Ultravore_Landlord};
inline constexpr IdRange<E_FishId> kBaseFish{E_FishId::Goldie, E_FishId::Terrijaw};
inline constexpr IdRange<E_PetId> kAllPets{E_PetId::DropMoney, E_PetId::AttackPopOutXtra};
inline constexpr IdRange<E_BossId> kAllBosses{E_BossId::One, E_BossId::Nine};
// Leaves out `GuppySmall` as well as `None`.
inline constexpr IdRange<E_MoneyId> kAllMoney{E_MoneyId::Coin1, E_MoneyId::Gem8};
inline constexpr IdRange<E_FoodQuality> kAllFood{E_FoodQuality::One, E_FoodQuality::Seven};
inline constexpr IdRange<E_GunId> kAllGuns{E_GunId::Gun1, E_GunId::Gun7};
inline constexpr IdRange<E_LevelId> kAllLevels{E_LevelId::_1_1, E_LevelId::_5_9};
inline constexpr IdRange<E_MiscId> kAllMisc{E_MiscId::AddSlotPet, E_MiscId::FishNotDropMoney};
inline constexpr IdRange<E_MissionId> kAllMissions{E_MissionId::UpgradeAStarForAPet,
                                                   E_MissionId::BuyARarestFishForVirtualTank};

}  // namespace mirt
