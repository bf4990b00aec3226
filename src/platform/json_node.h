#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/value.h"

namespace mirt::platform {

// Parsed JSON in plain types, so that only one source pays for the parser.
struct JsonNode {
  enum class Kind { Null, Scalar, Array, Object };

  Kind kind = Kind::Null;
  Value scalar;
  // An array's elements or an object's members, in the order of the text.
  std::vector<JsonNode> children;
  // Of a member.
  std::string name;

  const JsonNode* Find(std::string_view member) const;
  const Value* Scalar() const { return kind == Kind::Scalar ? &scalar : nullptr; }
};

// What becomes of a number too large even for a float.
enum class Overflow {
  Fails,
  // It reads as null, so that a reader can turn down that one value and keep the others.
  IsNull,
};

// None when the text is not JSON or nests absurdly deep; `error` then says what is wrong and where.
// A whole number too large for an int is read as a float.
std::optional<JsonNode> ParseJson(std::string_view text, std::string* error = nullptr,
                                  Overflow overflow = Overflow::Fails);

std::string NodeToJson(const JsonNode& node);
std::string QuoteJson(std::string_view text);

}  // namespace mirt::platform
