#include "playtest/source.h"

#include <algorithm>
#include <charconv>

#include "engine/assets/data_file.h"

namespace mirt::playtest {
namespace {

using json::Node;

std::size_t IndexOf(const Node& node, std::string_view step) {
  std::size_t index = node.children.size();
  if (node.kind == Node::Kind::Array) {
    std::from_chars(step.begin(), step.end(), index);
  } else {
    index = std::ranges::find(node.children, step, &Node::name) - node.children.begin();
  }
  if (index >= node.children.size()) Fail("the value has no \"{}\"", step);
  return index;
}

}  // namespace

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

void Replace(Node& node, std::string_view path, const Node& value) {
  Node* part = &node;
  if (!path.empty()) {
    for (const std::string_view step : Split(path, "."))
      part = &part->children[IndexOf(*part, step)];
  }
  *part = {value.kind, value.scalar, value.children, part->name};
}

}  // namespace mirt::playtest
