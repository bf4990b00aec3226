#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace mirt::platform {

// A list or a record as JSON text, which a store keeps without looking inside.
struct Document {
  std::string json;

  bool operator==(const Document&) const = default;
};

using Value = std::variant<bool, int, float, std::string, Document>;
using Entries = std::map<std::string, Value, std::less<>>;

// Compact JSON that reads back exactly. A float that is not finite is written as zero.
std::string ValueToJson(const Value& value);
std::string EntriesToJson(const Entries& entries);

// None when the text is not JSON, or for entries not an object.
std::optional<Value> ValueFromJson(std::string_view json);
std::optional<Entries> EntriesFromJson(std::string_view json);

// The value as a `T`, or none when it is absent or of another kind. An int serves as a float.
template <class T>
std::optional<T> As(const Value* value) {
  if (const T* exact = std::get_if<T>(value)) return *exact;
  if constexpr (std::is_same_v<T, float>) {
    if (const int* whole = std::get_if<int>(value)) return static_cast<float>(*whole);
  }
  return std::nullopt;
}

template <class T>
std::optional<T> As(const Entries& entries, std::string_view key) {
  const auto found = entries.find(key);
  return found == entries.end() ? std::nullopt : As<T>(&found->second);
}

}  // namespace mirt::platform
