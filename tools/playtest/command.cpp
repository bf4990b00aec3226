/*
 * Takes a command's line apart from left to right and builds its answer. Each read cuts its text
 * off the front of one view and skips the blanks behind it, so the order of calls is the order of
 * the arguments. The view points into the caller's text, which must outlive it.
 */
#include "playtest/command.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace mirt::playtest {
namespace {

constexpr std::string_view kBlanks = " \t\r";

template <class T>
T ToNumber(std::string_view word) {
  const std::string_view digits = word.starts_with('+') ? word.substr(1) : word;
  T value{};
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
  // Read as an integer, "2.5" stops at the point and fails; "inf" parses as a float, so finiteness
  // is tested too.
  if (error != std::errc() || end != digits.end() || !std::isfinite(value))
    Fail("\"{}\" is not a number", word);
  return value;
}

}  // namespace

Arguments::Arguments(std::string_view line)
    : rest_(line.substr(0, line.find_last_not_of(kBlanks) + 1)) {
  SkipBlanks();
}

void Arguments::SkipBlanks() {
  rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size()));
}

std::string Arguments::Word() {
  if (IsEmpty()) Fail("an argument is missing");
  const bool isQuoted = rest_.starts_with('"');
  if (isQuoted) rest_.remove_prefix(1);
  const std::string word(rest_.substr(0, rest_.find_first_of(isQuoted ? "\"" : kBlanks)));
  // The extra 1 takes the closing quote or the blank; at the end of the line there may be neither.
  rest_.remove_prefix(std::min(word.size() + 1, rest_.size()));
  SkipBlanks();
  return word;
}

float Arguments::Number() { return ToNumber<float>(Word()); }

int Arguments::IntegerOr(int fallback) { return IsEmpty() ? fallback : ToNumber<int>(Word()); }

std::string Arguments::Rest() {
  if (IsEmpty()) Fail("an argument is missing");
  return std::string(std::exchange(rest_, {}));
}

json::Node Arguments::Json() {
  std::string error;
  auto node = platform::ParseJson(Rest(), &error);
  if (!node) Fail("that is not JSON: {}", error);
  return std::move(*node);
}

Answer& Answer::Add(std::string_view name, json::Node node) {
  json::AddChild(node_, name, std::move(node));
  return *this;
}

}  // namespace mirt::playtest
