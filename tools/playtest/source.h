#pragma once

#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "playtest/command.h"

namespace mirt::playtest {

// What `get`, `set` and `expect` reach. It is registered under the first word of their dotted
// NAME and is given the rest, which may be empty. Both functions throw `Failure`.
struct Source {
  json::Node (*get)(std::string_view rest);
  void (*set)(std::string_view rest, const json::Node& value) = nullptr;
};

// What `get board` gives, registered under the name of the scene that has the board.
struct BoardSource {
  json::Node (*get)();
};

// The part of a value at a dotted path of member names and indexes. A list also has "count".
json::Node Descend(const json::Node& node, std::string_view path);
// Replaces that part.
void Replace(json::Node& node, std::string_view path, const json::Node& value);

std::optional<double> NumberIn(const json::Node& node);
// With `isPartial`, an object may have members that `wanted` does not name. Numbers are equal by
// their value, whether whole or not.
bool Equals(const json::Node& found, const json::Node& wanted, bool isPartial);

// Fails unless what was read holds all that was given. Reading passes over a member that is no
// field, and stops a number at the first character that is not a digit.
void RequireReadsBack(const json::Node& found, const json::Node& given);

// The first step of a dotted path, and the rest.
std::pair<std::string_view, std::string_view> FirstStep(std::string_view path);
std::size_t IndexIn(std::size_t size, std::string_view step);

// Fails when a record that a live object shares would change in what the object took from it when
// it was made: its kind and its place.
void RequireKeptByLiveObject(const json::Node& before, const json::Node& after);

// Changes the record that the pointer holds with `change`, which may throw, and keeps what a live
// object that shares it took when it was made.
template <class Record, class Change>
void ChangeShared(Record& record, bool isShared, Change change) {
  Record changed = record;
  change(changed);
  if (isShared) RequireKeptByLiveObject(json::ToNode(record), json::ToNode(changed));
  record = std::move(changed);
}

// Whether the value is a record that live objects may share, or a list of such.
template <class T>
constexpr bool HoldsShared() {
  if constexpr (json::List<T> || json::Array<T>) {
    return HoldsShared<typename T::value_type>();
  } else {
    return json::Pointer<T>;
  }
}

// Whether a live object shares a record that the value holds, as a fish shares its saved record
// with the run's list.
template <class T>
bool IsShared(const T& value) {
  if constexpr (json::Pointer<T>) {
    return value.use_count() > 1;
  } else {
    for (const auto& element : value) {
      if (IsShared(element)) return true;
    }
    return false;
  }
}

// Reads all of `value` into `target`, or changes nothing. What comes through a pointer is changed
// where it lies, so that the live objects that share a record see the change.
template <class T>
void AssignWhole(T& target, const json::Node& value) {
  if constexpr (json::Pointer<T>) {
    const bool isShared = target && target.use_count() > 1;
    T record = target ? target : json::Blank<T>();
    ChangeShared(*record, isShared, [&](auto& changed) { AssignWhole(changed, value); });
    target = std::move(record);
  } else if constexpr (HoldsShared<T>()) {
    if (value.kind != json::Node::Kind::Array) Fail("the value has the wrong form");
    const std::size_t count = value.children.size();
    if (count != target.size()) {
      if constexpr (json::Array<T>) Fail("the value has {} elements", target.size());
      // A record more or less would make or remove no object.
      if (IsShared(target)) Fail("live objects hold records of the list, so its length stays");
    }
    for (const json::Node& element : value.children) {
      auto trial = json::Blank<typename T::value_type>();
      AssignWhole(trial, element);
    }
    if constexpr (json::List<T>) {
      target.resize(std::min(count, target.size()));
      while (target.size() < count) target.push_back(json::Blank<typename T::value_type>());
    }
    for (std::size_t i = 0; i < count; ++i) AssignWhole(target[i], value.children[i]);
  } else {
    T trial = target;
    if (json::Read(value, trial) != json::Fit::Whole) Fail("the value has the wrong form");
    RequireReadsBack(json::ToNode(trial), value);
    target = std::move(trial);
  }
}

// `set` for anything that JSON can be read into: the part of `target` at the path, found by its
// fields, indexes and keys, becomes `value`.
template <class T>
void Assign(T& target, std::string_view path, const json::Node& value) {
  if (path.empty()) return AssignWhole(target, value);
  const auto [step, below] = FirstStep(path);
  if constexpr (json::Pointer<T>) {
    if (!target) Fail("the value has no \"{}\"", step);
    ChangeShared(*target, target.use_count() > 1,
                 [&](auto& changed) { Assign(changed, path, value); });
  } else if constexpr (json::Optional<T>) {
    if (!target) Fail("the value has no \"{}\"", step);
    Assign(*target, path, value);
  } else if constexpr (json::List<T> || json::Array<T>) {
    const std::size_t index = IndexIn(target.size(), step);
    if constexpr (std::is_same_v<typename T::value_type, bool>) {
      bool element = target[index];
      Assign(element, below, value);
      target[index] = element;
    } else {
      Assign(target[index], below, value);
    }
  } else if constexpr (json::Dictionary<T>) {
    auto* entry = target.Find(std::string(step));
    if (!entry) Fail("the value has no \"{}\"", step);
    Assign(*entry, below, value);
  } else if constexpr (IsRecord<T>) {
    bool isFound = false;
    target.ForEachField([&](std::string_view name, auto& field) {
      if (name != step) return;
      isFound = true;
      Assign(field, below, value);
    });
    if (!isFound) Fail("the value has no \"{}\"", step);
  } else {
    Fail("the value has no \"{}\"", step);
  }
}

}  // namespace mirt::playtest
