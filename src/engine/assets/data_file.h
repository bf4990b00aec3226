#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mirt {

// A fault in an asset. The message starts with the file and, where it is known, the line.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One line of a data file, with the lines indented below it. Rigs, clips, effects, sounds and
// levels all have this form. Words are parted by blanks, "quotes" keep blanks in a word, and a
// lone # starts a comment. Every accessor throws `DataError` when the line is not as asked.
struct DataNode {
  std::vector<std::string> words;
  std::vector<DataNode> children;
  std::string place;  // "file:line"

  // Both give a node without words whose children are the file's outermost lines.
  static DataNode Parse(std::string_view text, std::string_view fileName);
  static DataNode Load(const std::string& path);

  const std::string& Keyword() const { return Word(0); }
  const std::string& Word(std::size_t index) const;
  float Number(std::size_t index) const { return ToNumber(Word(index)); }
  // For a word that may be left out.
  float NumberOr(std::size_t index, float absent) const {
    return index < words.size() ? Number(index) : absent;
  }
  int Integer(std::size_t index) const;
  // Reads a piece of one of this line's words.
  float ToNumber(std::string_view text) const;

  // The first child with that keyword.
  const DataNode* Find(std::string_view keyword) const;
  const DataNode& Require(std::string_view keyword) const;

  [[noreturn]] void Fail(std::string_view message) const;
};

// The pieces of `text` between the separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);

}  // namespace mirt
