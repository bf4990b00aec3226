#pragma once

#include "core/localization/localization.h"

// `ScriptLocalization::Cancel()` is that term's text in the language of the moment.
namespace mirt::ScriptLocalization {

#define MIRT_TERM(accessor, key) inline constexpr Term accessor{key};
#include "core/localization/terms.inc"
#undef MIRT_TERM

}  // namespace mirt::ScriptLocalization
