/*
 * Parses indented text into a tree of lines, whose words are converted and checked only when a
 * caller asks for them. `Parse` splits the text into lines and each line into words, and finds a
 * line's parent with a stack of open lines. Errors go through `Fail`, which puts the line's place
 * before the message.
 */
#include "engine/assets/data_file.h"

#include <charconv>
#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "engine/base/files.h"

namespace mirt {
namespace {

// The carriage return counts as a blank, so Windows line ends leave no trace in the words.
constexpr std::string_view kBlanks = " \t\r";

void ReadWords(std::string_view line, DataNode& node) {
  std::size_t start = 0;
  while ((start = line.find_first_not_of(kBlanks, start)) != line.npos) {
    // A quote counts only at the start of a word. "" gives an empty word, and there is no escape
    // for a quote inside.
    if (line[start] == '"') {
      const std::size_t end = line.find('"', start + 1);
      if (end == line.npos) node.Fail("a quote is not closed");
      node.words.emplace_back(line.substr(start + 1, end - start - 1));
      start = end + 1;
    } else {
      const std::string_view word = line.substr(start, line.find_first_of(kBlanks, start) - start);
      // Only a # standing alone starts a comment; #fff stays a word.
      if (word == "#") return;
      node.words.emplace_back(word);
      start += word.size();
    }
  }
}

template <class T>
bool ReadWhole(std::string_view text, T& value) {
  // `from_chars` stops at the first character that does not fit, so "12px" would pass as 12
  // without the test of `end`.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

DataNode DataNode::Parse(std::string_view text, std::string_view fileName) {
  struct Open {
    DataNode* node;
    int indent;
  };
  DataNode root{.place = std::string(fileName)};
  // The root's indent of -1 is below that of every line, so the stack never runs empty.
  std::vector<Open> open{{&root, -1}};
  int lineNumber = 0;
  for (const std::string_view line : Split(text, "\n")) {
    DataNode node{.place = fmt::format("{}:{}", fileName, ++lineNumber)};
    ReadWords(line, node);
    if (node.words.empty()) continue;
    const int indent = static_cast<int>(line.find_first_not_of(kBlanks));
    while (open.back().indent >= indent) open.pop_back();
    // Growing `children` may move the siblings, but the loop above has already popped any sibling,
    // so no pointer on the stack dangles. With indents 0, 4, 2 the third line becomes a child of
    // the first.
    open.push_back({&open.back().node->children.emplace_back(std::move(node)), indent});
  }
  return root;
}

DataNode DataNode::Load(const std::string& path) {
  const auto text = ReadFile(path);
  if (!text) throw DataError(path + ": cannot be read");
  return Parse(*text, path);
}

const std::string& DataNode::Word(std::size_t index) const {
  if (index >= words.size()) Fail(fmt::format("the line needs at least {} words", index + 1));
  return words[index];
}

int DataNode::Integer(std::size_t index) const {
  int value = 0;
  if (!ReadWhole(Word(index), value))
    Fail(fmt::format("\"{}\" is not a whole number", Word(index)));
  return value;
}

float DataNode::ToNumber(std::string_view text) const {
  float value = 0;
  // `from_chars` also accepts "inf" and "nan", which must not reach the callers.
  if (!ReadWhole(text, value) || !std::isfinite(value)) {
    Fail(fmt::format("\"{}\" is not a number", text));
  }
  return value;
}

const DataNode* DataNode::Find(std::string_view keyword) const {
  for (const DataNode& child : children) {
    if (child.Keyword() == keyword) return &child;
  }
  return nullptr;
}

const DataNode& DataNode::Require(std::string_view keyword) const {
  const DataNode* child = Find(keyword);
  if (!child) Fail(fmt::format("\"{}\" is missing", keyword));
  return *child;
}

void DataNode::Fail(std::string_view message) const {
  throw DataError(fmt::format("{}: {}", place, message));
}

// The pieces are views into `text` and must not outlive it. An empty text gives one empty piece.
// The separator must not be empty, since each step advances by its length.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t end = 0; (end = text.find(separator)) != text.npos;) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.push_back(text);
  return pieces;
}

}  // namespace mirt
