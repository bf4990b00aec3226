#pragma once

#include <functional>
#include <string>

#include "core/localization/terms.h"
#include "kit/buttons.h"

namespace mirt {

// A term, or any function that puts a text together from terms.
using Wording = std::function<std::string()>;

// Writes the label now and again after every change of language. A later call takes over.
//
//   Localize(kit::Title(panel), ScriptLocalization::Settings);
//   Localize(kit::GreenButton(panel, "ButtonOk", place), ScriptLocalization::OK).OnPress(...);
Text& Localize(Text& label, Wording wording);
kit::ButtonParts Localize(kit::ButtonParts button, Wording wording);
// For a label whose usual term a caller may replace: an empty `given` keeps the term.
void LocalizeUnlessGiven(Text& label, Term usual, std::string given);

}  // namespace mirt
