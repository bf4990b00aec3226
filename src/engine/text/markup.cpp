/*
 * Splits marked-up text into plain text and the stretches that its tags cover. ParseMarkup goes
 * through the repaired text, and at each "<" ReadTag either takes a whole tag off the front or
 * leaves the character to be copied. Spans count bytes of the plain text, not of the source.
 */
#include "engine/text/markup.h"

#include <algorithm>

#include "engine/text/utf8.h"

namespace mirt {
namespace {

struct Spelling {
  Tag tag;
  std::string_view opening;
  std::string_view closing;
};

// In the order of the Tag enum, since ReadTag uses a tag's number as an index here.
constexpr Spelling kSpellings[] = {{Tag::Bold, "<b>", "</b>"}, {Tag::Wave, "<wave>", "</wave>"}};
constexpr std::string_view kCloseLatest = "</>";
// Larger than any byte offset, so a span that is never closed reaches to the end of the text.
constexpr std::size_t kStillOpen = std::string::npos;

bool Skip(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

bool ReadTag(std::string_view& text, MarkedText& marked) {
  for (const Spelling& spelling : kSpellings) {
    if (!Skip(text, spelling.opening)) continue;
    marked.spans.push_back({spelling.tag, marked.plain.size(), kStillOpen});
    return true;
  }
  // Goes from the latest span back, so tags may cross: in "<b><wave>x</b>" the bold ends and the
  // wave goes on. A closing tag with no open span to match stays in the text.
  for (auto span = marked.spans.rbegin(); span != marked.spans.rend(); ++span) {
    if (span->end != kStillOpen) continue;
    if (Skip(text, kCloseLatest) || Skip(text, kSpellings[static_cast<int>(span->tag)].closing)) {
      span->end = marked.plain.size();
      return true;
    }
  }
  return false;
}

}  // namespace

bool MarkedText::IsTagged(Tag tag, std::size_t byte) const {
  return std::ranges::any_of(spans, [&](const Span& span) {
    // The end is exclusive: "<b>ab</b>c" gives the span 0 to 2, and "c" at byte 2 isn't bold.
    return span.tag == tag && span.begin <= byte && byte < span.end;
  });
}

MarkedText ParseMarkup(std::string_view text) {
  const std::string valid = utf8::Repaired(text);
  MarkedText marked;
  for (std::string_view rest = valid; !rest.empty();) {
    if (rest.front() == '<' && ReadTag(rest, marked)) continue;
    marked.plain += rest.front();
    rest.remove_prefix(1);
  }
  return marked;
}

MarkedText Unmarked(std::string_view text) { return {.plain = utf8::Repaired(text)}; }

}  // namespace mirt
