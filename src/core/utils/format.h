#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/state/ids.h"

namespace mirt::UtilsMirt {

// The stage and the place in it: level 10 is "2-1".
std::string GetLevelName(int levelId);
inline std::string GetLevelName(E_LevelId levelId) { return GetLevelName(ToInt(levelId)); }
// With its thousands set apart as the current language does it: "12,500".
std::string FormatNumberMoney(long long money);
// Whole minutes and seconds: "02:05".
std::string FormatMinutesSeconds(float seconds);
// A countdown of hours, minutes and seconds: "17:02:05".
std::string FormatHoursMinutesSeconds(long long seconds);
// Leaves out what is not a pet.
std::vector<std::string> ConvertPetIdToStrings(std::span<const E_PetId> petIds);

}  // namespace mirt::UtilsMirt
