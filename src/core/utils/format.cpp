/*
 * Turns numbers and pet ids into text for display. Only the thousands separator depends on the
 * current language.
 */
#include "core/utils/format.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/localization/localization.h"
#include "core/state/cs_progress.h"
#include "core/state/id_names.h"

namespace mirt::UtilsMirt {
namespace {

std::string_view GroupSeparator(std::string_view language) {
  constexpr std::string_view kWithPoint[] = {"de", "es", "it", "pt-BR", "vi"};
  if (std::ranges::count(kWithPoint, language) > 0) return ".";
  // The no-break space keeps a number from being split over two lines.
  return language == "fr" || language == "ru" ? "\u00a0" : ",";
}

}  // namespace

std::string GetLevelName(int levelId) {
  // Counting from 0 keeps the last level of a stage in that stage.
  const int index = levelId - 1;
  return fmt::format("{}-{}", index / CS::NUMBER_LEVELS_IN_STAGE + 1,
                     index % CS::NUMBER_LEVELS_IN_STAGE + 1);
}

std::string FormatNumberMoney(long long money) {
  std::string text = std::to_string(money);
  // The sign is not a digit: -123456 becomes "-123,456", with no separator straight after the
  // minus.
  const int firstDigit = money < 0 ? 1 : 0;
  // Goes from right to left, so an insertion does not shift the places still to come.
  for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) {
    text.insert(at, GroupSeparator(CurrentLanguage()));
  }
  return text;
}

std::string FormatMinutesSeconds(float seconds) {
  // Negative time shows as zero and fractions are cut off. Minutes do not wrap at 60: 3725 seconds
  // give "62:05".
  const int whole = static_cast<int>(std::max(seconds, 0.0f));
  return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

std::string FormatHoursMinutesSeconds(long long seconds) {
  const long long whole = std::max(seconds, 0LL);
  return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

std::vector<std::string> ConvertPetIdToStrings(std::span<const E_PetId> petIds) {
  std::vector<std::string> names;
  for (E_PetId id : petIds) {
    if (const std::string_view name = NameOf(id); name != "None") names.emplace_back(name);
  }
  return names;
}

}  // namespace mirt::UtilsMirt
