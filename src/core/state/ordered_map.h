#pragma once

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace mirt {

[[noreturn]] void PanicOnMissingKey();

// A small dictionary that keeps its entries in the order in which they were added.
// Adding an entry may move the others, as in a vector.
template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) : entries_(entries) {}

  const Value* Find(const Key& key) const {
    for (const auto& [candidate, value] : entries_) {
      if (candidate == key) return &value;
    }
    return nullptr;
  }
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  bool Contains(const Key& key) const { return Find(key) != nullptr; }

  // The value of a key that must be there.
  const Value& At(const Key& key) const {
    const Value* value = Find(key);
    if (!value) PanicOnMissingKey();
    return *value;
  }
  Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

  // Adds the key when it is missing.
  Value& operator[](const Key& key) {
    if (Value* value = Find(key)) return *value;
    return entries_.emplace_back(key, Value{}).second;
  }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  // The order plays no part in equality.
  bool operator==(const OrderedMap& other) const {
    for (const auto& [key, value] : entries_) {
      const Value* match = other.Find(key);
      if (!match || !(*match == value)) return false;
    }
    return size() == other.size();
  }

 private:
  std::vector<Entry> entries_;
};

}  // namespace mirt
