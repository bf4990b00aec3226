#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mirt {

// A line for the player that names a missing font and its package; none when all are installed.
std::optional<std::string> FindFontProblem();

// A code such as "ja" or "zh-CN". It decides whose forms the Han characters take.
void SetTextLanguage(std::string_view code);
const std::string& TextLanguage();

}  // namespace mirt
