/*
 * Adds named children to JSON nodes, and carries 64-bit integers as decimal text.
 */
#include "core/persistence/json.h"

#include <charconv>

namespace mirt::json {

void AddChild(Node& parent, std::string_view name, Node child) {
  parent.children.emplace_back(std::move(child)).name = name;
}

Node ToNode(std::int64_t value) { return ToNode(std::to_string(value)); }

Fit Read(const Node& node, std::int64_t& value) {
  // Without stored text the empty string makes from_chars fail, and `value` stays as it was.
  const std::string text = platform::As<std::string>(node.Scalar()).value_or("");
  const bool isRead =
      std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc();
  return isRead ? Fit::Whole : Fit::Wrong;
}

}  // namespace mirt::json
