#pragma once

#include <optional>
#include <string_view>
#include <unordered_map>

#include "engine/assets/asset_name.h"
#include "engine/assets/data_file.h"
#include "engine/base/log.h"

namespace mirt {

// Keeps the assets of one kind, each at one address, from their first use on. Main thread only.
template <class T>
class AssetCache {
 public:
  // `load` throws `DataError` when it cannot give the asset.
  explicit AssetCache(T (*load)(std::string_view name)) : load_(load) {}

  // Null for the empty name, and for an asset that failed to load, which is logged once.
  const T* Find(std::string_view name) {
    if (name.empty()) return nullptr;
    auto found = assets_.find(name);
    if (found == assets_.end()) found = assets_.emplace(Intern(name), Load(name)).first;
    return found->second ? &*found->second : nullptr;
  }

 private:
  std::optional<T> Load(std::string_view name) const {
    try {
      return load_(name);
    } catch (const DataError& error) {
      LogError("The asset \"{}\" cannot be loaded: {}", name, error.what());
      return std::nullopt;
    }
  }

  T (*load_)(std::string_view);
  std::unordered_map<std::string_view, std::optional<T>> assets_;
};

}  // namespace mirt
