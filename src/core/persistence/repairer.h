#pragma once

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "core/state/ids.h"
#include "core/state/record.h"
#include "engine/base/log.h"

namespace mirt {

// The kinds of repair that a damaged save needs. Each leaves a sound value alone.
class Repairer {
 public:
  // Far enough below the largest int for sums to be safe.
  static constexpr int kLargest = 2'000'000'000;
  // A count and more of it, held within what a sound count may be.
  static int Sum(int count, int more) {
    return static_cast<int>(std::min<long long>(static_cast<long long>(count) + more, kLargest));
  }
  // Above the longest timer, in seconds.
  static constexpr float kLargestFloat = 1e7f;

  int Count() const { return count_; }

  template <class T>
  void Limit(std::string_view what, T& value, T low, T high) {
    if (low <= value && value <= high) return;
    value = value > high ? high : low;
    Note(what, "was out of range");
  }
  template <IsId Id>
  void Limit(std::string_view what, Id& id, IdRange<Id> ids) {
    Limit(what, id, ids.first, ids.last);
  }
  void LimitCount(std::string_view what, int& value) { Limit(what, value, 0, kLargest); }

  template <class T>
  void ReplaceUnless(bool isSound, std::string_view what, T& value, const T& replacement) {
    if (isSound) return;
    value = replacement;
    Note(what, "could not be used");
  }

  template <class T>
  void Resize(std::string_view what, std::vector<T>& list, std::size_t size) {
    if (list.size() == size) return;
    list.resize(size);
    Note(what, "had the wrong length");
  }

  // Gives the list the length of `defaults`, with what it lacks taken from there.
  template <class T>
  void Complete(std::string_view what, std::vector<T>& list, const std::vector<T>& defaults) {
    const std::size_t loaded = list.size();
    Resize(what, list, defaults.size());
    for (std::size_t i = loaded; i < list.size(); ++i) list[i] = defaults[i];
  }

  template <class Dictionary>
  void CompleteKeys(std::string_view what, Dictionary& dictionary, const Dictionary& defaults) {
    for (const auto& [key, value] : defaults) {
      if (dictionary.Contains(key)) continue;
      dictionary[key] = value;
      Note(what, "lacked an entry");
    }
  }

  template <class T, class Predicate>
  void KeepIf(std::string_view what, std::vector<T>& list, Predicate isSound) {
    if (std::erase_if(list, [&](const T& entry) { return !isSound(entry); }) > 0)
      Note(what, "had an unknown entry");
  }

  void ZeroBeyond(std::string_view what, float& value, float limit) {
    ReplaceUnless(std::abs(value) <= limit, what, value, 0.0f);
  }

  // Bounds every number of a record, however deep: physics cannot recover from one that is vast or
  // not finite, and a counter must be able to count on.
  template <class T>
  void LimitNumbers(std::vector<T>& list, std::string_view name) {
    if constexpr (!std::is_same_v<T, bool>) {
      for (T& element : list) LimitNumbers(element, name);
    }
  }
  template <class T>
  void LimitNumbers(T& value, std::string_view name = {}) {
    if constexpr (std::is_same_v<T, float>) {
      ZeroBeyond(name, value, kLargestFloat);
    } else if constexpr (std::is_same_v<T, int>) {
      Limit(name, value, -kLargest, kLargest);
    } else if constexpr (IsRecord<T>) {
      value.ForEachField([&](std::string_view field, auto& part) { LimitNumbers(part, field); });
    }
  }

 private:
  void Note(std::string_view what, std::string_view fault) {
    ++count_;
    LogWarning("Repaired the saved game: {} {}.", what, fault);
  }

  int count_ = 0;
};

}  // namespace mirt
