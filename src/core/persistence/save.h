#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/persistence/stores.h"

// Values that outlive the process. Each lives under a key in the local store and, when mirrored, in
// the cloud store too. A save is on the disk by the end of its frame, together with the frame's
// other saves. It reaches the cloud with the next `SyncData` (sync.h).
namespace mirt::UtilsMirt {

// The local store alone.

template <class T>
void Save(std::string_view key, const T& value) {
  stores::WriteLocal(key, json::ToNode(value));
}

template <class T>
T Load(std::string_view key, T fallback) {
  const auto node = stores::ReadLocal(key);
  if (!node) return fallback;
  T value = json::Blank<T>();
  const json::Fit fit = json::Read(*node, value);
  if (fit != json::Fit::Whole) stores::ReportDamagedLocal(key, fit);
  return fit == json::Fit::Wrong ? std::move(fallback) : std::move(value);
}

template <class T>
T LoadExisted(std::string_view key) {
  return Load(key, json::Blank<T>());
}

bool CheckLoadExisted(std::string_view key);

// Both stores, for a scalar, an identifier, a record, or a list or dictionary of those.

template <class T>
void SaveValue(std::string_view key, const T& value, bool isCloud = true,
               bool isCloudOnly = false) {
  const json::Node node = json::ToNode(value);
  if (isCloud) stores::WriteCloud(key, stores::ShapeOf<T>(), node);
  if (!(isCloud && isCloudOnly)) stores::WriteLocal(key, node);
}

// The cloud's value, which also replaces the local one; or `local` when the cloud's is unusable.
template <class T>
T TakeFromCloud(std::string_view key, T local) {
  const auto node = stores::ReadCloud(key, stores::ShapeOf<T>());
  if (!node) return local;
  T value = json::Blank<T>();
  if (json::Read(*node, value) != json::Fit::Whole) {
    stores::ReportDamagedCloud(key);
    return local;
  }
  if constexpr (std::same_as<T, std::string>) {
    if (value.empty()) return local;
  }
  Save(key, value);
  return value;
}

// The local value, unless the cloud's profile is the newer. In push mode it is copied to the cloud.
template <class T>
T LoadValue(std::string_view key, T fallback, bool isCloud = true) {
  if (stores::IsPushing()) {
    T local = Load(key, std::move(fallback));
    SaveValue(key, local, true, true);
    return local;
  }
  if (!isCloud || !stores::StartedOnline() || !stores::IsCloudNewer()) {
    return Load(key, std::move(fallback));
  }
  if constexpr (json::Scalar<T> && !std::same_as<T, std::string>) {
    // A number or flag that the newer profile never stored is at its default there.
    if (!stores::IsInCloud(key)) {
      if (CheckLoadExisted(key)) Save(key, fallback);
      return fallback;
    }
  }
  return TakeFromCloud(key, Load(key, std::move(fallback)));
}

void SaveInt(std::string_view key, int value, bool isCloud = true, bool isCloudOnly = false);
void SaveBool(std::string_view key, bool value, bool isCloud = true, bool isCloudOnly = false);
void SaveString(std::string_view key, std::string_view value, bool isCloud = true,
                bool isCloudOnly = false);

// A cloud-only int is taken from the cloud whatever the counters say, unless the start was offline.
int LoadInt(std::string_view key, int fallback, bool isCloud = true, bool isCloudOnly = false);
bool LoadBool(std::string_view key, bool fallback, bool isCloud = true);
std::string LoadString(std::string_view key, std::string_view fallback);

}  // namespace mirt::UtilsMirt
