/*
 * Commands that read, write and check the game's values and its logged errors. A value's name
 * leads through Resolve to a registered source and the rest of the path, which that source
 * interprets. Both forms of expectation share Expectation, which parses the words once and can
 * then be tested against any number of readings. Errors that a script expects are removed from the
 * session's list, so that they no longer count against the run.
 */
#include <algorithm>
#include <optional>

#include "playtest/session.h"
#include "playtest/source.h"

namespace mirt::playtest {
namespace {

using json::Node;

// Equality has no sign here: an expectation without a relation means it.
constexpr std::string_view kRelations[] = {"!=", "<", "<=", ">", ">=", "has"};

struct Address {
  const Source& source;
  std::string rest;
};

Address Resolve(const std::string& name) {
  // Only the first dot splits: "a.b.c" gives the source "a" and the rest "b.c". Without a dot,
  // npos makes substr take the whole name, and the rest is empty.
  const std::size_t dot = name.find('.');
  const Source* source = Registered<Source>::Find(std::string_view(name).substr(0, dot));
  if (!source) Fail("there is no value \"{}\"", name);
  return {*source, dot == name.npos ? "" : name.substr(dot + 1)};
}

Node Read(const std::string& name) {
  const auto [source, rest] = Resolve(name);
  return source.get(rest);
}

// What "has" means depends on what was found: a text contains a piece of text, an object is
// compared as a whole with the flag set, and otherwise one child must equal the wanted value.
bool Has(const Node& found, const Node& wanted) {
  const auto text = platform::As<std::string>(found.Scalar());
  const auto piece = platform::As<std::string>(wanted.Scalar());
  if (text && piece) return text->find(*piece) != text->npos;
  if (found.kind == Node::Kind::Object) return Equals(found, wanted, true);
  return std::ranges::any_of(found.children,
                             [&](const Node& element) { return Equals(element, wanted, true); });
}

struct Expectation {
  std::string name;
  std::string relation;
  Node wanted;

  explicit Expectation(Arguments& arguments) : name(arguments.Word()) {
    // Looks ahead on a copy, so that a word that is no relation stays in place to be read as the
    // wanted value.
    if (std::ranges::count(kRelations, Arguments(arguments).Word()) > 0)
      relation = arguments.Word();
    wanted = arguments.Json();
  }

  bool IsMetBy(const Node& found) const {
    if (relation.empty()) return Equals(found, wanted, false);
    if (relation == "!=") return !Equals(found, wanted, false);
    if (relation == "has") return Has(found, wanted);
    // Values that are not both numbers have no order, so the expectation is unmet rather than an
    // error.
    if (!NumberIn(found) || !NumberIn(wanted)) return false;
    const double excess = *NumberIn(found) - *NumberIn(wanted);
    // With 5 found and 7 wanted the excess is -2, which meets "<" and "<=". An excess of 0 meets
    // only the two that end in "=".
    return excess == 0 ? relation.ends_with('=') : relation.starts_with(excess < 0 ? '<' : '>');
  }

  void Check(Answer& answer) const {
    Node found = Read(name);
    if (!IsMetBy(found)) Fail("{} is {}", name, platform::NodeToJson(found));
    answer.Add("value", std::move(found));
  }
};

void Get(Session&, Arguments& arguments, Answer& answer) {
  answer.Add("value", Read(arguments.Word()));
}

void Set(Session&, Arguments& arguments, Answer& answer) {
  const std::string name = arguments.Word();
  const auto [source, rest] = Resolve(name);
  if (!source.set) Fail("{} can only be read", name);
  source.set(rest, arguments.Json());
  // Read back from the source, so the answer shows what it now holds, not what was asked for.
  answer.Add("value", source.get(rest));
}

void Expect(Session&, Arguments& arguments, Answer& answer) {
  Expectation(arguments).Check(answer);
}

void ExpectWithin(Session& session, Arguments& arguments, Answer& answer) {
  const float seconds = arguments.Number();
  const Expectation expectation(arguments);
  const auto isMet = [&] {
    try {
      return expectation.IsMetBy(Read(expectation.name));
    } catch (const Failure&) {
      return false;  // The value may yet come to exist.
    }
  };
  (void)session.WaitUntil(isMet, seconds);
  // This decides the outcome, since the result of the wait is dropped. It reads the value afresh,
  // and a value that still does not exist fails here with its own message.
  expectation.Check(answer);
}

void ExpectError(Session& session, Arguments& arguments, Answer&) {
  const std::string text = arguments.Rest();
  const auto isExpected = [&](const std::string& error) { return error.find(text) != error.npos; };
  // Removes every match, not just the first, and an empty text matches all errors.
  if (std::erase_if(session.Errors(), isExpected) == 0)
    Fail("no error with \"{}\" was logged", text);
}

const Registered<Command> kCommands[] = {{"get", Get},
                                         {"set", Set},
                                         {"expect", Expect},
                                         {"expect-within", ExpectWithin},
                                         {"expect-error", ExpectError}};

}  // namespace
}  // namespace mirt::playtest
