/*
 * Turns JSON text into JsonNode trees and back. ParseJson runs the parser over the text, and
 * TreeBuilder takes its events one by one and adds nodes to the innermost array or object still
 * open. Where a caller wants overflowing numbers as null, they are overwritten in a copy of the
 * text and the parse starts again. Writing walks the tree in AppendNode, which shares its quoting
 * with QuoteJson.
 */
#include "platform/json_node.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include <nlohmann/json.hpp>

namespace mirt::platform {
namespace {

// Numbers are read straight into floats: a detour through a double can change the last bit.
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

// Everything that walks the tree recurses.
constexpr std::size_t kMaxDepth = 32;
// The library's error for a number out of range.
constexpr int kOverflowId = 406;

// Each handler returns whether to go on; false makes sax_parse fail.
class TreeBuilder final : public nlohmann::json_sax<Json> {
 public:
  JsonNode root;
  std::string error;
  // The number that overflowed, if one did, and where it ends.
  std::string overflow;
  std::size_t overflowEnd = 0;

  bool null() override {
    Add(JsonNode::Kind::Null);
    return true;
  }
  bool boolean(bool value) override { return AddScalar(value); }
  bool number_integer(std::int64_t value) override { return AddWhole(value); }
  bool number_unsigned(std::uint64_t value) override { return AddWhole(value); }
  bool number_float(float value, const std::string&) override { return AddScalar(value); }
  bool string(std::string& value) override { return AddScalar(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Enter(JsonNode::Kind::Object); }
  bool start_array(std::size_t) override { return Enter(JsonNode::Kind::Array); }
  bool end_object() override { return Leave(); }
  bool end_array() override { return Leave(); }

  bool key(std::string& name) override {
    // Waits here for the member's value, whose node takes it in Add.
    name_ = std::move(name);
    return true;
  }

  bool parse_error(std::size_t at, const std::string& token,
                   const Json::exception& problem) override {
    if (problem.id == kOverflowId) {
      overflowEnd = at;
      overflow = token;
    }
    const std::string_view message = problem.what();
    // Without a space, find returns npos, and npos + 1 wraps to 0, which keeps the whole message.
    error = message.substr(message.find(' ') + 1);  // After the library's own error code.
    return false;
  }

 private:
  JsonNode& Add(JsonNode::Kind kind) {
    JsonNode& node = open_.empty() ? root : open_.back()->children.emplace_back();
    node.kind = kind;
    // Clearing the name keeps it from passing to the next node: in {"a":[1]} the array is called
    // "a" and the 1 has no name.
    node.name = std::exchange(name_, {});
    return node;
  }

  bool AddScalar(Value value) {
    Add(JsonNode::Kind::Scalar).scalar = std::move(value);
    return true;
  }

  bool AddWhole(auto number) {
    // 7 stays an int, while 3000000000 is too large for one of 32 bits and becomes a float.
    return std::in_range<int>(number) ? AddScalar(static_cast<int>(number))
                                      : AddScalar(static_cast<float>(number));
  }

  bool Enter(JsonNode::Kind kind) {
    // Checked before the node is added: 32 levels may be open at once, and the 33rd fails. This
    // bounds the recursion in AppendNode.
    if (open_.size() == kMaxDepth) {
      error = "nested too deeply";
      return false;
    }
    open_.push_back(&Add(kind));
    return true;
  }

  bool Leave() {
    open_.pop_back();
    return true;
  }

  // The arrays and objects not yet ended, outermost first. The pointers stay valid because nodes
  // are added only to the innermost one, so no list that holds an open node grows.
  std::vector<JsonNode*> open_;
  std::string name_;
};

void AppendQuoted(std::string& json, std::string_view text) {
  // Saving a tank quotes thousands of field names, none of which needs escaping.
  const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
  if (std::ranges::all_of(text, isPlain)) {
    json += '"';
    json += text;
    json += '"';
  } else {
    // Bytes that are not valid UTF-8 are replaced, where the library would throw by default.
    json += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
  }
}

void AppendNode(std::string& json, const JsonNode& node) {
  const bool isObject = node.kind == JsonNode::Kind::Object;
  if (!isObject && node.kind != JsonNode::Kind::Array) {
    json += node.Scalar() ? ValueToJson(node.scalar) : "null";
    return;
  }
  json += isObject ? '{' : '[';
  for (const JsonNode& child : node.children) {
    // The address tells the first child, which gets no comma before it.
    if (&child != node.children.data()) json += ',';
    if (isObject) {
      AppendQuoted(json, child.name);
      json += ':';
    }
    AppendNode(json, child);
  }
  json += isObject ? '}' : ']';
}

}  // namespace

const JsonNode* JsonNode::Find(std::string_view member) const {
  const auto found = std::ranges::find(children, member, &JsonNode::name);
  // Elements of an array have empty names, so without the check of the kind an empty `member`
  // would find the first of them. Among members of the same name, the first is found.
  return kind == Kind::Object && found != children.end() ? &*found : nullptr;
}

std::optional<JsonNode> ParseJson(std::string_view text, std::string* error, Overflow overflow) {
  std::string nulled;
  while (true) {
    TreeBuilder builder;
    if (Json::sax_parse(text, &builder)) return std::move(builder.root);
    // The shortest number that overflows a float, such as 1e39, is as long as "null".
    const std::size_t size = builder.overflow.size();
    const std::size_t start = builder.overflowEnd - size;
    // The token must really stand where it was reported before it is overwritten. If nothing
    // overflowed, its size is 0 and the parse simply fails.
    if (overflow == Overflow::IsNull && size >= 4 && size <= builder.overflowEnd &&
        builder.overflowEnd <= text.size() && text.substr(start, size) == builder.overflow) {
      // Copied once; later rounds edit the same copy, each removing one overflowing number, so the
      // loop ends.
      if (nulled.empty()) nulled = text;
      // The spaces keep the length, so that positions in later errors still fit the caller's text:
      // 1e400 becomes null and one space.
      nulled.replace(start, size, "null" + std::string(size - 4, ' '));
      text = nulled;
      continue;
    }
    if (error) *error = std::move(builder.error);
    return std::nullopt;
  }
}

std::string NodeToJson(const JsonNode& node) {
  std::string json;
  AppendNode(json, node);
  return json;
}

std::string QuoteJson(std::string_view text) {
  std::string json;
  AppendQuoted(json, text);
  return json;
}

}  // namespace mirt::platform
