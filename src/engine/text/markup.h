#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mirt {

enum class Tag { Bold, Wave };

// Valid UTF-8, and the stretches of it that were inside tags.
struct MarkedText {
  struct Span {
    Tag tag;
    std::size_t begin;
    std::size_t end;
  };

  bool IsTagged(Tag tag, std::size_t byte) const;

  std::string plain;
  std::vector<Span> spans;
};

// Knows <b> and <wave>. Each ends at its closing tag, at "</>" or with the text. Whatever else
// looks like a tag stays in the text.
MarkedText ParseMarkup(std::string_view text);
MarkedText Unmarked(std::string_view text);

}  // namespace mirt
