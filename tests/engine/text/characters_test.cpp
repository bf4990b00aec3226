/*
 * Checks that text is counted and cut by what a reader sees as characters, and that markup takes
 * out only the tags it knows.
 */
#include <gtest/gtest.h>

#include "engine/text/markup.h"
#include "engine/text/utf8.h"

namespace mirt {
namespace {

TEST(Utf8, CountsAndCutsWhatAReaderSeesAsCharacters) {
  // Most of these are several code points, such as a letter with two marks or a family held
  // together by joiners, yet each counts as one.
  for (const std::string last :
       {"z", "я", "e\u0323\u0302", "น้", "한", "🇻🇳", "👨‍👩‍👧"}) {
    const std::string text = "aé" + last;
    EXPECT_EQ(utf8::CountCharacters(text), 3) << text;
    EXPECT_EQ(utf8::FirstCharacters(text, 2), "aé");
    EXPECT_EQ(utf8::FirstCharacters(text, 9), text);
    EXPECT_EQ(utf8::WithoutLastCharacter(text), "aé");
  }
  EXPECT_EQ(utf8::WithoutLastCharacter(""), "");
  // The invalid byte becomes U+FFFD and counts as a character.
  EXPECT_EQ(utf8::FirstCharacters("a\xff!", 2), "a\ufffd");
}

TEST(Markup, OnlyKnownAndOpenTagsAreTags) {
  const struct {
    const char* source;
    const char* plain;
    const char* marks;
  } cases[] = {
      {"a<b>b</b>c", "abc", ".b."},       {"<wave>a<b>b</>c</>d", "abcd", "w*w."},
      {"<b>a<wave>b</b>c", "abc", "b*w"}, {"<i>&</b></>", "<i>&</b></>", "..........."},
      {"1<<b>2<", "1<2<", "..bb"},
  };
  for (const auto& [source, plain, marks] : cases) {
    const MarkedText text = ParseMarkup(source);
    std::string found;
    for (std::size_t i = 0; i < text.plain.size(); ++i) {
      // Bold adds 1 and wave 2, so a byte with both picks '*', at index 3.
      found += ".bw*"[text.IsTagged(Tag::Bold, i) + 2 * text.IsTagged(Tag::Wave, i)];
    }
    EXPECT_EQ(text.plain, plain);
    EXPECT_EQ(found, marks) << source;
  }
}

}  // namespace
}  // namespace mirt
