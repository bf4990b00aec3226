#pragma once

#include <string_view>

#include "playtest/command.h"

namespace mirt::playtest {

// What `get`, `set` and `expect` reach. It is registered under the first word of their dotted
// NAME and is given the rest, which may be empty. Both functions throw `Failure`.
struct Source {
  json::Node (*get)(std::string_view rest);
  void (*set)(std::string_view rest, const json::Node& value) = nullptr;
};

// What `get board` gives, registered under the name of the scene that has the board.
struct BoardSource {
  json::Node (*get)();
};

// The part of a value at a dotted path of member names and indexes. A list also has "count".
json::Node Descend(const json::Node& node, std::string_view path);
// Replaces that part.
void Replace(json::Node& node, std::string_view path, const json::Node& value);

// `set` for anything that JSON can be read into. Nothing changes unless all of the value fits.
template <class T>
void Assign(T& target, std::string_view path, const json::Node& value) {
  json::Node whole = json::ToNode(target);
  Replace(whole, path, value);
  T trial{};
  if (json::Read(whole, trial) != json::Fit::Whole) Fail("the value has the wrong form");
  json::Read(whole, target);
}

}  // namespace mirt::playtest
