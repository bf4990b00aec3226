#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/state/ordered_map.h"
#include "core/state/record.h"
#include "platform/json_node.h"

// JSON for the game's plain data: scalars, identifiers, records, and lists, dictionaries, pointers
// and optionals of those.
namespace mirt::json {

using Node = platform::JsonNode;

// How well JSON suited the type that it was read into, from worst to best.
enum class Fit {
  Wrong,    // Nothing was read.
  Partial,  // What is sound was read.
  Whole,
};

template <class T>
concept Scalar = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, float> ||
                 std::same_as<T, std::string> || std::is_enum_v<T>;
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;
template <class T>
concept Array = std::same_as<T, std::array<typename T::value_type, std::tuple_size<T>::value>>;
template <class T>
concept Dictionary = std::same_as<T, OrderedMap<std::string, typename T::Entry::second_type>>;
template <class T>
concept Pointer = std::same_as<T, std::shared_ptr<typename T::element_type>>;
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

// A value with nothing read into it yet. A pointer gets a record, so that no list holds a null.
template <class T>
T Blank() {
  if constexpr (Pointer<T>) {
    return std::make_shared<typename T::element_type>();
  } else {
    return T{};
  }
}

void AddChild(Node& parent, std::string_view name, Node child);

// A timestamp outgrows a node's numbers, and is written as decimal text.
Node ToNode(std::int64_t value);
Fit Read(const Node& node, std::int64_t& value);

template <class T>
Node ToNode(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return ToNode(static_cast<int>(value));
  } else if constexpr (Scalar<T>) {
    return {.kind = Node::Kind::Scalar, .scalar = value};
  } else if constexpr (Pointer<T> || Optional<T>) {
    return value ? ToNode(*value) : Node{};
  } else if constexpr (List<T> || Array<T>) {
    Node node{.kind = Node::Kind::Array};
    for (const typename T::value_type& element : value) AddChild(node, {}, ToNode(element));
    return node;
  } else if constexpr (Dictionary<T>) {
    Node node{.kind = Node::Kind::Object};
    for (const auto& [key, entry] : value) AddChild(node, key, ToNode(entry));
    return node;
  } else {
    Node node{.kind = Node::Kind::Object};
    value.ForEachField(
        [&](std::string_view name, const auto& field) { AddChild(node, name, ToNode(field)); });
    return node;
  }
}

template <class T>
Fit Read(const Node& node, T& value);

// A container is at least partly read, however badly one of its parts fits.
constexpr Fit WithPart(Fit whole, Fit part) { return part == Fit::Whole ? whole : Fit::Partial; }

template <Scalar T>
Fit ReadScalar(const Node& node, T& value) {
  auto stored = platform::As<std::conditional_t<std::is_enum_v<T>, int, T>>(node.Scalar());
  if (stored) value = static_cast<T>(std::move(*stored));
  return stored ? Fit::Whole : Fit::Wrong;
}

// An unusable element leaves a blank, since a position often has a meaning.
template <class T>
Fit ReadElements(const Node& node, T& elements) {
  if (node.kind != Node::Kind::Array) return Fit::Wrong;
  if constexpr (List<T>) elements.resize(node.children.size());
  Fit fit = elements.size() == node.children.size() ? Fit::Whole : Fit::Partial;
  for (std::size_t i = 0; i < std::min(elements.size(), node.children.size()); ++i) {
    auto element = Blank<typename T::value_type>();
    fit = WithPart(fit, Read(node.children[i], element));
    elements[i] = std::move(element);
  }
  return fit;
}

template <Dictionary T>
Fit ReadEntries(const Node& node, T& dictionary) {
  if (node.kind != Node::Kind::Object) return Fit::Wrong;
  dictionary = {};
  Fit fit = Fit::Whole;
  for (const Node& member : node.children) {
    auto entry = Blank<typename T::Entry::second_type>();
    const Fit entryFit = Read(member, entry);
    if (entryFit != Fit::Wrong) dictionary[member.name] = std::move(entry);
    fit = WithPart(fit, entryFit);
  }
  return fit;
}

// A field that the JSON lacks stays as it is, and a member that is no field is passed over.
template <class T>
Fit ReadFields(const Node& node, T& record) {
  if (node.kind != Node::Kind::Object) return Fit::Wrong;
  Fit fit = Fit::Whole;
  record.ForEachField([&](std::string_view name, auto& field) {
    if (const Node* member = node.Find(name)) fit = WithPart(fit, Read(*member, field));
  });
  return fit;
}

template <class T>
Fit Read(const Node& node, T& value) {
  if constexpr (Scalar<T>) {
    return ReadScalar(node, value);
  } else if constexpr (Pointer<T>) {
    if (!value) value = Blank<T>();
    return Read(node, *value);
  } else if constexpr (Optional<T>) {
    if (node.kind != Node::Kind::Null) return Read(node, value ? *value : value.emplace());
    value.reset();
    return Fit::Whole;
  } else if constexpr (List<T> || Array<T>) {
    return ReadElements(node, value);
  } else if constexpr (Dictionary<T>) {
    return ReadEntries(node, value);
  } else {
    return ReadFields(node, value);
  }
}

// Compact, with a record's members in the order of its fields.
template <class T>
std::string ToText(const T& value) {
  return platform::NodeToJson(ToNode(value));
}

template <class T>
Fit ReadText(std::string_view text, T& value) {
  const auto node = platform::ParseJson(text);
  return node ? Read(*node, value) : Fit::Wrong;
}

}  // namespace mirt::json
