#include "core/persistence/stored_keys.h"
#include "platform/cloud.h"
#include "platform/platform.h"
#include "platform/request_log.h"
#include "playtest/source.h"

namespace mirt::playtest {
namespace {

using platform::Services;

json::Node Parse(const std::string& text) { return platform::ParseJson(text).value(); }

// How much of the path names a stored key: the longest that fits, since keys may hold dots.
// Nothing fits when no key that the path begins with is stored.
std::size_t KeyEnd(const platform::Store& store, std::string_view path) {
  for (std::size_t end = path.size(); end != path.npos && end > 0; end = path.rfind('.', end - 1)) {
    if (store.Has(path.substr(0, end))) return end;
  }
  return path.npos;
}

// Null for a key that is absent.
json::Node Get(const platform::Store& store, std::string_view path) {
  const std::size_t end = KeyEnd(store, path);
  if (end == path.npos) return {};
  return Descend(Parse(platform::ValueToJson(*store.Find(path.substr(0, end)))),
                 path.substr(std::min(end + 1, path.size())));
}

// A path that goes on below a stored key changes that member of its value. Any other is a key of
// its own, unless it goes on below the key of a field of `GB` that is not stored yet.
void Set(platform::Store& store, std::string_view path, const json::Node& node) {
  const std::size_t end = KeyEnd(store, path);
  const std::string_view first = FirstStep(path).first;
  if (end == path.npos && first.size() < path.size() && IsOfStoredField(first))
    Fail("{} is not stored, so it has no members", first);
  const std::string_view key = path.substr(0, std::min(end, path.size()));
  json::Node whole = node;
  if (end < path.size()) {
    whole = Parse(platform::ValueToJson(*store.Find(key)));
    Replace(whole, path.substr(end + 1), node);
  }
  const auto value = platform::ValueFromJson(platform::NodeToJson(whole));
  if (key.empty() || !value) Fail("that cannot be stored");
  store.Set(key, *value);
  Services().Commit();
}

template <auto store>
constexpr Source kStore{
    [](std::string_view path) { return Get((Services().*store)(), path); },
    [](std::string_view key, const json::Node& value) { Set((Services().*store)(), key, value); }};

json::Node GetRequests(std::string_view path) {
  return Descend(Parse(Services().GetRequests().ToJson()), path);
}

const Registered<Source> kSources[] = {
    {"save", kStore<&platform::Platform::GetSaveStore>},
    {"pref", kStore<&platform::Platform::GetPreferences>},
    {"cloud", kStore<&platform::Platform::GetCloud>},
    {"services", {GetRequests}},
};

}  // namespace
}  // namespace mirt::playtest
