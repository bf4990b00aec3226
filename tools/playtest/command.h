#pragma once

#include <string>
#include <string_view>

#include "core/persistence/json.h"
#include "playtest/failure.h"
#include "playtest/registry.h"

namespace mirt::playtest {

class Session;

// The rest of a command's line, read from the left. What is missing or malformed fails the command.
class Arguments {
 public:
  explicit Arguments(std::string_view line);

  bool IsEmpty() const { return rest_.empty(); }
  // Up to the next blank, or all that stands in "quotes".
  std::string Word();
  float Number();
  float NumberOr(float fallback) { return IsEmpty() ? fallback : Number(); }
  int IntegerOr(int fallback);
  std::string Rest();
  json::Node Json();

 private:
  void SkipBlanks();

  std::string_view rest_;
};

// A JSON object, put together member by member.
class Answer {
 public:
  template <class T>
  Answer& Add(std::string_view name, const T& value) {
    return Add(name, json::ToNode(value));
  }
  Answer& Add(std::string_view name, std::string_view text) { return Add(name, std::string(text)); }
  Answer& Add(std::string_view name, json::Node node);

  const json::Node& Node() const { return node_; }

 private:
  json::Node node_{.kind = json::Node::Kind::Object};
};

// Does its work and adds to the answer, or throws `Failure`.
using Command = void (*)(Session& session, Arguments& arguments, Answer& answer);

}  // namespace mirt::playtest
