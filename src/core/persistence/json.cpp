#include "core/persistence/json.h"

namespace mirt::json {

void AddChild(Node& parent, std::string_view name, Node child) {
  parent.children.emplace_back(std::move(child)).name = name;
}

}  // namespace mirt::json
