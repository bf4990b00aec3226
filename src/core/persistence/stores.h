#pragma once

#include <optional>
#include <string_view>

#include "core/persistence/json.h"

// The two stores behind save.h, for values of any type.
namespace mirt::stores {

// The cloud holds only scalars, so a record becomes JSON text and a container several entries.
enum class Shape { Scalar, Record, Scalars, Records, ScalarsByKey, RecordsByKey };

template <class T>
constexpr Shape ShapeOf() {
  if constexpr (json::List<T> || json::Array<T>) {
    return json::Scalar<typename T::value_type> ? Shape::Scalars : Shape::Records;
  } else if constexpr (json::Dictionary<T>) {
    return json::Scalar<typename T::Entry::second_type> ? Shape::ScalarsByKey : Shape::RecordsByKey;
  } else {
    return json::Scalar<T> ? Shape::Scalar : Shape::Record;
  }
}

void WriteLocal(std::string_view key, const json::Node& node);
std::optional<json::Node> ReadLocal(std::string_view key);

void WriteCloud(std::string_view key, Shape shape, const json::Node& node);
// None when it is absent, incomplete or unreadable, and for a container without entries.
std::optional<json::Node> ReadCloud(std::string_view key, Shape shape);
bool IsInCloud(std::string_view key);
// Makes each of the cloud's entries that `isWanted` a local scalar, unless it is unusable.
void CopyScalarsFromCloud(bool (*isWanted)(std::string_view entry));

bool IsPushing();
bool StartedOnline();
bool IsCloudNewer();

void ReportDamagedLocal(std::string_view key, json::Fit fit);
void ReportDamagedCloud(std::string_view key);

}  // namespace mirt::stores
