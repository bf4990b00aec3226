/*
 * Turns a fuzz input into a document, and invents such inputs. DocumentFrom applies the edit lines
 * in order to its own copy of the original, so a later line works on what the earlier ones left.
 * InventEdit goes the other way: it walks down from the root, writes a path step for each level,
 * and ends the line with a value from InventValue. Both open texts through RecordInText, and must
 * do so alike, or invented paths would miss their mark.
 */
#include "fuzz/edits.h"

#include <algorithm>
#include <optional>
#include <span>

#include "engine/assets/data_file.h"
#include "engine/base/random.h"

namespace mirt::fuzz {
namespace {

using json::Node;
using Path = std::span<const std::string_view>;
using Values = std::span<const std::string_view>;

constexpr std::string_view kEvery = "*";
constexpr float kChanceOfWrongKind = 0.1f;
constexpr int kNearby = 9;

constexpr std::string_view kFlags[] = {"true", "false"};
constexpr std::string_view kInts[] = {"0",   "1",          "-1",         "7",
                                      "999", "2000000000", "2147483647", "-2147483648"};
constexpr std::string_view kFloats[] = {"0", "-1", "1e-30", "40", "-9999", "1e9", "3e38", "-3e38"};
constexpr std::string_view kTexts[] = {R"("")",
                                       R"("{} {0} %s")",
                                       R"("<b><wave>\u0000\u202e")",
                                       R"("../../up")",
                                       R"("99/99/99999 99:99:99")",
                                       R"("file:///etc/passwd")"};
constexpr std::string_view kAnything[] = {
    "", "null", "[]", "{}", "[null]", "-1", "0.5", "true", "\"x\"", "[{},{},{},{},{},{},{},{}]"};

std::optional<Node> RecordInText(const Node& node) {
  const auto* text = std::get_if<std::string>(node.Scalar());
  return text && text->starts_with('{') ? platform::ParseJson(*text) : std::nullopt;
}

void Edit(Node& node, Path path, const std::optional<Node>& value) {
  if (auto record = RecordInText(node)) {
    Edit(*record, path, value);
    node.scalar = platform::NodeToJson(*record);
    return;
  }
  // Backwards, so that an erased element does not shift the ones still to be visited, whose index
  // is their name. The loop goes on after a match, so a name that occurs twice is edited twice.
  for (std::size_t i = node.children.size(); i-- > 0;) {
    Node& child = node.children[i];
    const std::string name = node.kind == Node::Kind::Array ? std::to_string(i) : child.name;
    if (path.front() != name && path.front() != kEvery) continue;
    if (path.size() > 1) {
      Edit(child, path.subspan(1), value);
    } else if (value) {
      child = *value;
      // The assignment replaced the old name along with the rest of the node.
      child.name = name;
    } else {
      node.children.erase(node.children.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

std::string InventValue(const Node& node, Random& random) {
  Values values = kAnything;
  if (node.Scalar() && !random.Chance(kChanceOfWrongKind)) {
    // An identifier's neighbours are other identifiers.
    if (const int* number = std::get_if<int>(&node.scalar); number && random.Chance(0.5f))
      return std::to_string(std::int64_t{*number} + random.Int(-kNearby, kNearby));
    // Indexed by the variant's alternative, so the tables must stay in the order of the scalar's
    // types.
    constexpr Values kByKind[] = {kFlags, kInts, kFloats, kTexts};
    values = kByKind[node.scalar.index()];
  }
  return std::string(random.Pick(values));
}

std::size_t Weight(const Node& node) {
  // Colons stand in for the entries of a record, to save parsing it: {"a":1,"b":2} weighs 3, as
  // the same object would with its two scalar children.
  if (const auto* text = std::get_if<std::string>(node.Scalar()))
    return 1 + std::ranges::count(*text, ':');
  std::size_t weight = 1;
  for (const Node& child : node.children) weight += Weight(child);
  return weight;
}

// Half of the time by weight, or the many small entries would crowd out the few large ones.
int PickChild(const Node& node, Random& random) {
  if (random.Chance(0.5f)) return random.Index(static_cast<int>(node.children.size()));
  // Without the node's own 1, the sum of the children is left. With weights 1, 5 and 2 a draw of 3
  // gets past the first child and falls below zero at the second. There must be a child, which
  // InventEdit checks first.
  int draw = random.Index(static_cast<int>(Weight(node)) - 1);
  int index = 0;
  while ((draw -= static_cast<int>(Weight(node.children[index]))) >= 0) ++index;
  return index;
}

}  // namespace

std::string DocumentFrom(std::string_view input, Node original) {
  if (!input.starts_with('/')) return std::string(input);
  for (const std::string_view line : Split(input, "\n")) {
    const std::size_t blank = std::min(line.find(' '), line.size());
    if (!line.starts_with('/')) continue;
    // In "/a/b 5" the blank is at 4, which gives the path a, b and the value 5. The path is a view
    // of Split's result, which lives only until this call is over.
    Edit(original, Split(line.substr(1, blank - 1), "/"), platform::ParseJson(line.substr(blank)));
  }
  return platform::NodeToJson(original);
}

std::string InventEdit(const Node& original, Random& random) {
  // No path step is written for the text itself, since Edit opens it without using one up.
  if (const auto record = RecordInText(original)) return InventEdit(*record, random);
  if (original.children.empty()) return ' ' + InventValue(original, random) + '\n';

  const int index = PickChild(original, random);
  const Node& child = original.children[index];
  std::string name = child.name;
  if (original.kind == Node::Kind::Array)
    name = random.Chance(0.5f) ? kEvery : std::to_string(index);
  // An empty node in place of the child ends the recursion at once, so that the edit replaces the
  // whole child.
  const bool isWhole = random.Chance(kChanceOfWrongKind);
  return '/' + name + InventEdit(isWhole ? Node{} : child, random);
}

}  // namespace mirt::fuzz
