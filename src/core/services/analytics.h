#pragma once

#include <string_view>

#include "core/state/cs_analytics.h"

namespace mirt::UtilsMirt {

// Sent only when both the remote switch and the player allow it. A value goes as "zValue".
void Analytic(std::string_view eventName);
void Analytic(std::string_view eventName, std::string_view value);
void Analytic(std::string_view eventName, int value);

}  // namespace mirt::UtilsMirt
