/*
 * Judges the texts and motions on the screen and remembers two things across stops: the faults
 * already printed and the texts already shown. ReadScreen walks the active objects, notes each
 * text in seen_ and passes what is wrong with it on to Report, together with the faults of looks.
 * UnseenKeys compares the catalog with seen_, so it has a meaning only after the last stop.
 */
#include "tour/proofreader.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "core/localization/catalog.h"
#include "engine/assets/asset_name.h"
#include "engine/base/files.h"
#include "engine/render/surround.h"
#include "engine/scene/scene_object.h"
#include "engine/text/markup.h"
#include "engine/text/text.h"
#include "engine/text/text_layout.h"
#include "tour/looks.h"

namespace mirt::tour {
namespace {

Vec2 RoomOf(const Text& text) {
  const Rect* rect = text.Object().FindRect();
  return rect ? rect->Size() : Vec2{};
}

// The cast matters for bytes beyond ASCII, as in UTF-8 text: isdigit is undefined for a negative
// char.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// "17:22:5" reads as a time whose last figure has been cut off.
bool HasShortClockField(std::string_view plain) {
  // In "17:22:5" the colon at 2 passes, since two digits follow it. The one at 5 has a single
  // digit before the end, 5 + 2 being the size of 7, and is reported. The figures on the left are
  // not counted, so "9:05" is sound.
  for (std::size_t colon = plain.find(':'); colon != plain.npos;
       colon = plain.find(':', colon + 1)) {
    const bool isClock = colon > 0 && IsDigit(plain[colon - 1]) && colon + 1 < plain.size() &&
                         IsDigit(plain[colon + 1]);
    if (isClock && (colon + 2 == plain.size() || !IsDigit(plain[colon + 2]))) return true;
  }
  return false;
}

// Empty for a sound text.
std::string_view FaultOf(const Text& text) {
  // The first fault found is the only one named for a text. The second layout comes last and is
  // made only for texts of several lines.
  if (text.HasMissingGlyphs()) return "has a character that no font has";
  if (HasShortClockField(text.PlainText())) return "shows a time with a one-figure field";
  if (text.Overflows()) return "overflows";
  const bool breaksWord =
      text.LineCount() > 1 &&
      TextLayout(Unmarked(text.PlainText()), text.Style(), RoomOf(text)).breaksWord;
  return breaksWord ? "breaks a word" : "";
}

}  // namespace

void Proofreader::ReadScreen(std::string_view stop) {
  WalkActive([&](SceneObject& object, const Surround&) {
    if (const Text* text = object.Get<Text>()) Read(*text, stop);
  });
  for (const std::string& fault : FaultsOfLooks()) Report(stop, fault);
}

void Proofreader::ReadMotion(std::string_view stop) {
  for (const std::string& fault : FaultsOfMotion()) Report(stop, fault);
}

void Proofreader::Read(const Text& text, std::string_view stop) {
  const std::string plain = text.PlainText();
  // Noted before the check, so that a text with a fault still counts as shown.
  seen_.insert(plain);
  const std::string_view fault = FaultOf(text);
  if (fault.empty()) return;
  const Vec2 room = RoomOf(text);
  Complain(stop, "\"{}\" {} in {} ({:.0f} x {:.0f})", plain, fault, text.Object().Path(), room.x,
           room.y);
}

void Proofreader::Report(std::string_view stop, const std::string& fault) {
  // The stop is no part of what is remembered: the same fault at a later stop stays silent, and
  // the line names the first stop that had it.
  if (faults_.insert(fault).second) fmt::print("{}: {}\n", stop, fault);
}

void Proofreader::Complain(const std::string& fault) {
  if (faults_.insert(fault).second) fmt::print("{}\n", fault);
}

std::vector<std::string> Proofreader::UnseenKeys(std::string_view language) const {
  const std::string path = AssetPath(fmt::format("locale/{}.po", language));
  std::vector<std::string> keys;
  for (const auto& [key, text] : ParseCatalog(ReadFile(path).value_or(""), path)) {
    const std::string plain = ParseMarkup(text).plain;
    // A part of a shown text is enough: "Play" counts as seen once "Play again" was on a screen.
    const auto holdsIt = [&](const std::string& seen) { return seen.find(plain) != seen.npos; };
    if (std::ranges::none_of(seen_, holdsIt)) keys.push_back(key);
  }
  return keys;
}

}  // namespace mirt::tour
