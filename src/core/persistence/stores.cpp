/*
 * Moves JSON nodes into and out of the local store and the cloud. Locally a value is one entry
 * under its key, while the cloud spreads a list or dictionary over numbered entries that
 * `WriteCloud` and `ReadCloud` must name alike. The questions about pushing, being online and the
 * newer profile are answered from `GB` at each call, so an answer can change as `GB` does.
 */
#include "core/persistence/stores.h"

#include "core/state/gb.h"
#include "engine/base/log.h"
#include "platform/cloud.h"
#include "platform/platform.h"

namespace mirt::stores {
namespace {

using json::Node;
using platform::Services;
using platform::Value;

bool HoldsRecords(Shape shape) {
  return shape == Shape::Record || shape == Shape::Records || shape == Shape::RecordsByKey;
}

bool IsSingle(Shape shape) { return shape == Shape::Scalar || shape == Shape::Record; }
bool IsKeyed(Shape shape) { return shape == Shape::ScalarsByKey || shape == Shape::RecordsByKey; }

// A dictionary "k" of two entries takes "k.count", "k.key0", "k.value0", "k.key1" and "k.value1";
// a list has no "key" entries. `StoredField::Owns` takes what precedes the first dot as the key.
std::string CountEntry(std::string_view key) { return fmt::format("{}.count", key); }
std::string KeyEntry(std::string_view key, int i) { return fmt::format("{}.key{}", key, i); }
std::string ValueEntry(std::string_view key, int i) { return fmt::format("{}.value{}", key, i); }

void WriteEntry(std::string_view entry, const Node& node) {
  Services().GetCloud().Set(entry, node.Scalar() ? node.scalar : Value(platform::NodeToJson(node)));
}

std::optional<Node> ReadEntry(std::string_view entry, Shape shape) {
  const platform::CloudStore& cloud = Services().GetCloud();
  if (HoldsRecords(shape)) return platform::ParseJson(cloud.GetString(entry));
  const Value* value = cloud.Find(entry);
  if (!value) return std::nullopt;
  return Node{.kind = Node::Kind::Scalar, .scalar = *value};
}

}  // namespace

void WriteLocal(std::string_view key, const Node& node) {
  Services().GetSaveStore().Set(
      key, node.Scalar() ? node.scalar : platform::Document{platform::NodeToJson(node)});
}

std::optional<Node> ReadLocal(std::string_view key) {
  const Value* value = Services().GetSaveStore().Find(key);
  if (!value) return std::nullopt;
  // Text that does not parse gives an empty node, not none, so `Load` still treats the key as
  // present and puts the node through `json::Read`.
  return platform::ParseJson(platform::ValueToJson(*value)).value_or(Node{});
}

void WriteCloud(std::string_view key, Shape shape, const Node& node) {
  if (IsSingle(shape)) return WriteEntry(key, node);
  const int count = static_cast<int>(node.children.size());
  // A container that shrinks from 3 entries to 2 leaves its "value2" behind, and the count is what
  // keeps `ReadCloud` from reading it.
  Services().GetCloud().Set(CountEntry(key), count);
  for (int i = 0; i < count; ++i) {
    if (IsKeyed(shape)) Services().GetCloud().Set(KeyEntry(key, i), node.children[i].name);
    WriteEntry(ValueEntry(key, i), node.children[i]);
  }
}

std::optional<Node> ReadCloud(std::string_view key, Shape shape) {
  if (IsSingle(shape)) return ReadEntry(key, shape);
  const platform::CloudStore& cloud = Services().GetCloud();
  const int count = cloud.GetInt(CountEntry(key));
  if (count <= 0) return std::nullopt;
  Node node{.kind = IsKeyed(shape) ? Node::Kind::Object : Node::Kind::Array};
  for (int i = 0; i < count; ++i) {
    auto child = ReadEntry(ValueEntry(key, i), shape);
    const std::string name = IsKeyed(shape) ? cloud.GetString(KeyEntry(key, i)) : "";
    if (!child || (IsKeyed(shape) && name.empty())) {
      // One unusable entry rejects the whole container, so `TakeFromCloud` keeps the complete
      // local value instead of replacing it with a part.
      ReportDamagedCloud(key);
      return std::nullopt;
    }
    json::AddChild(node, name, std::move(*child));
  }
  return node;
}

bool IsInCloud(std::string_view key) { return Services().GetCloud().Has(key); }

void CopyScalarsFromCloud(bool (*isWanted)(std::string_view entry)) {
  const platform::CloudStore& cloud = Services().GetCloud();
  platform::Store& local = Services().GetSaveStore();
  for (const std::string& entry : cloud.FetchedKeys()) {
    if (!isWanted(entry)) continue;
    const Value& value = *cloud.Find(entry);
    const Value* old = local.Find(entry);
    // A value already here yields only to one of the same type that is not an empty string: a
    // local number stays when the cloud holds text. An entry that this device lacks is taken as it
    // is.
    if (old && (old->index() != value.index() || value == Value(std::string()))) {
      ReportDamagedCloud(entry);
    } else {
      local.Set(entry, value);
    }
  }
}

bool IsPushing() { return GB.isPushingDataToCloud; }
bool StartedOnline() { return GB.IsAvailableInternet; }
// Equal counters favour this device: 4 here against 5 there makes the cloud newer, 5 against 5
// does not.
bool IsCloudNewer() { return GB.checksumLocal < GB.checksumCloud; }

void ReportDamagedLocal(std::string_view key, json::Fit fit) {
  LogWarning("The saved value \"{}\" is damaged: {}.", key,
             fit == json::Fit::Wrong ? "its default is used" : "its sound parts are kept");
}

void ReportDamagedCloud(std::string_view key) {
  LogWarning("The cloud's value \"{}\" is unusable: the one on this device is kept.", key);
}

}  // namespace mirt::stores
