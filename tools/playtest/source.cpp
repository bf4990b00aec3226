/*
 * Finds, replaces and compares parts of JSON values by dotted path, for the sources that scripts
 * read and set. Descend and Replace walk the path one step at a time, through IndexOf for members
 * and IndexIn for list elements. The two Require functions guard a write: one checks that a value
 * was read in full, the other that a shared record keeps what its live object took. Mismatches are
 * reported by throwing through Fail.
 */
#include "playtest/source.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/assets/data_file.h"

namespace mirt::playtest {
namespace {

using json::Node;

std::size_t IndexOf(const Node& node, std::string_view step) {
  if (node.kind == Node::Kind::Array) return IndexIn(node.children.size(), step);
  const auto index = std::ranges::find(node.children, step, &Node::name) - node.children.begin();
  if (index == std::ssize(node.children)) Fail("the value has no \"{}\"", step);
  return index;
}

// A live object's kind, and its place, which its body holds until the record is written again.
constexpr std::string_view kTakenWhenMade[] = {"fishId",  "petId",          "bossId",
                                               "moneyId", "foodQuality",    "x",
                                               "y",       "mEntitySaved.x", "mEntitySaved.y"};

const Node* PartAt(const Node& node, std::string_view path) {
  const Node* part = &node;
  for (const std::string_view step : Split(path, ".")) {
    part = part->Find(step);
    if (!part) return nullptr;
  }
  return part;
}

}  // namespace

// A path that is absent before or after the change is passed over, so one list serves records of
// different kinds.
void RequireKeptByLiveObject(const Node& before, const Node& after) {
  for (const std::string_view path : kTakenWhenMade) {
    const Node* was = PartAt(before, path);
    const Node* is = PartAt(after, path);
    if (was && is && !Equals(*is, *was, false))
      Fail("a live object took {} from its record when it was made", path);
  }
}

// A whole number is tried first because a float cannot hold every int: 16777217 would turn into
// 16777216 and equal its neighbour.
std::optional<double> NumberIn(const Node& node) {
  if (const auto whole = platform::As<int>(node.Scalar())) return *whole;
  return platform::As<float>(node.Scalar());
}

// "a.b.c" gives "a" and "b.c". Without a dot both positions are held to the path's length, so the
// rest is empty and substr does not throw.
std::pair<std::string_view, std::string_view> FirstStep(std::string_view path) {
  const std::size_t dot = std::min(path.find('.'), path.size());
  return {path.substr(0, dot), path.substr(std::min(dot + 1, path.size()))};
}

std::size_t IndexIn(std::size_t size, std::string_view step) {
  std::size_t index = size;
  const auto [end, error] = std::from_chars(step.begin(), step.end(), index);
  // The whole step must be a number below size: with three elements "2" passes, while "3", "2x",
  // "-1" and an empty step fail.
  if (error != std::errc() || end != step.end() || index >= size)
    Fail("the value has no \"{}\"", step);
  return index;
}

Node Descend(const Node& node, std::string_view path) {
  if (path.empty()) return node;
  const Node* part = &node;
  for (const std::string_view step : Split(path, ".")) {
    if (step == "count" && part->kind == Node::Kind::Array)
      return json::ToNode(static_cast<int>(part->children.size()));
    part = &part->children[IndexOf(*part, step)];
  }
  return *part;
}

// The part keeps its own name, since that is how its parent's members are found; kind, scalar and
// children come from the value. An empty path replaces the whole node.
void Replace(Node& node, std::string_view path, const Node& value) {
  Node* part = &node;
  if (!path.empty()) {
    for (const std::string_view step : Split(path, "."))
      part = &part->children[IndexOf(*part, step)];
  }
  *part = {value.kind, value.scalar, value.children, part->name};
}

// Goes down to the smallest part that differs, so the message names that part: for [1, 2] read as
// [1, 3] it says that 2 would read back as 3.
void RequireReadsBack(const Node& found, const Node& given) {
  if (Equals(found, given, true)) return;
  if (found.kind == Node::Kind::Object && given.kind == Node::Kind::Object) {
    for (const Node& member : given.children) {
      const Node* part = found.Find(member.name);
      if (!part) Fail("the value has no \"{}\"", member.name);
      RequireReadsBack(*part, member);
    }
  }
  if (found.kind == Node::Kind::Array && found.children.size() == given.children.size()) {
    for (std::size_t i = 0; i < given.children.size(); ++i)
      RequireReadsBack(found.children[i], given.children[i]);
  }
  Fail("{} would read back as {}", platform::NodeToJson(given), platform::NodeToJson(found));
}

bool Equals(const Node& found, const Node& wanted, bool isPartial) {
  // Numbers are compared before kind and text, so 1 and 1.0 are equal although they are spelt
  // differently.
  if (NumberIn(found) && NumberIn(wanted)) return *NumberIn(found) == *NumberIn(wanted);
  if (found.kind != wanted.kind || found.scalar != wanted.scalar) return false;
  if (found.kind != Node::Kind::Object) {
    // Lists must match in length and order even when isPartial is set; it loosens only the objects
    // inside them.
    return std::ranges::equal(found.children, wanted.children, [=](const Node& a, const Node& b) {
      return Equals(a, b, isPartial);
    });
  }
  return (isPartial || found.children.size() == wanted.children.size()) &&
         std::ranges::all_of(wanted.children, [&](const Node& member) {
           return found.Find(member.name) && Equals(*found.Find(member.name), member, isPartial);
         });
}

}  // namespace mirt::playtest
