#pragma once

#include <string>
#include <string_view>

#include "platform/value.h"

namespace mirt::platform {

// Values under text keys. A write can be read back at once and reaches the disk with its frame.
class Store {
 public:
  virtual ~Store() = default;

  // Null when absent. The next write may move the value.
  virtual const Value* Find(std::string_view key) const = 0;
  virtual void Set(std::string_view key, Value value) = 0;

  bool Has(std::string_view key) const { return Find(key) != nullptr; }

  // These give `fallback` for a key that is absent or holds another kind of value.
  bool GetBool(std::string_view key, bool fallback = false) const {
    return As<bool>(Find(key)).value_or(fallback);
  }
  int GetInt(std::string_view key, int fallback = 0) const {
    return As<int>(Find(key)).value_or(fallback);
  }
  float GetFloat(std::string_view key, float fallback = 0) const {
    return As<float>(Find(key)).value_or(fallback);
  }
  std::string GetString(std::string_view key, std::string_view fallback = {}) const {
    return As<std::string>(Find(key)).value_or(std::string(fallback));
  }
};

// A store that belongs to this device alone.
class LocalStore : public Store {
 public:
  virtual const Entries& All() const = 0;
  virtual void Remove(std::string_view key) = 0;
  virtual void Clear() = 0;
};

// What was found when a file was opened.
enum class StoreHealth {
  Sound,
  Restored,  // It was damaged and set aside; the good copy of the last launch took its place.
  Lost,      // It was damaged and set aside, and there was no good copy.
};

}  // namespace mirt::platform
