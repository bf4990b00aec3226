/*
 * Turns stored values into JSON and back. Plain values keep their type, while lists and objects
 * travel as the text of a `Document`.
 */
#include "platform/value.h"

#include <cmath>

#include <fmt/core.h>

#include "platform/json_node.h"

namespace mirt::platform {
namespace {

struct JsonWriter {
  std::string operator()(bool value) const { return value ? "true" : "false"; }
  std::string operator()(int value) const { return std::to_string(value); }
  std::string operator()(const std::string& value) const { return QuoteJson(value); }
  std::string operator()(const Document& value) const { return value.json; }

  std::string operator()(float value) const {
    // JSON has no infinity or NaN, hence the zero.
    std::string text = fmt::format("{}", std::isfinite(value) ? value : 0.0f);
    // The mark of a float: 2 is written as "2.0", so that it does not read back as an int. A text
    // such as "1e+20" has its mark already.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
  }
};

// Moves the scalar out, so the node must not be read for its value afterwards.
Value TakeValue(JsonNode& node) {
  return node.Scalar() ? std::move(node.scalar) : Document{NodeToJson(node)};
}

}  // namespace

std::string ValueToJson(const Value& value) { return std::visit(JsonWriter{}, value); }

std::string EntriesToJson(const Entries& entries) {
  std::string json = "{";
  for (const auto& [key, value] : entries) {
    if (json.size() > 1) json += ',';
    json += QuoteJson(key) + ':' + ValueToJson(value);
  }
  return json + '}';
}

std::optional<Value> ValueFromJson(std::string_view json) {
  auto node = ParseJson(json);
  if (!node) return std::nullopt;
  return TakeValue(*node);
}

std::optional<Entries> EntriesFromJson(std::string_view json) {
  auto node = ParseJson(json);
  if (!node || node->kind != JsonNode::Kind::Object) return std::nullopt;
  Entries entries;
  // When a name comes twice among the children, the later value wins.
  for (JsonNode& member : node->children) entries[member.name] = TakeValue(member);
  return entries;
}

}  // namespace mirt::platform
