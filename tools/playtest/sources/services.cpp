#include "platform/cloud.h"
#include "platform/platform.h"
#include "platform/request_log.h"
#include "playtest/source.h"

namespace mirt::playtest {
namespace {

using platform::Services;

json::Node Parse(const std::string& text) { return platform::ParseJson(text).value(); }

// Null for a key that is absent. Keys may hold dots, so the longest that fits is taken.
json::Node Get(const platform::Store& store, std::string_view path) {
  for (std::size_t end = path.size(); end != path.npos && end > 0; end = path.rfind('.', end - 1)) {
    if (const platform::Value* value = store.Find(path.substr(0, end))) {
      return Descend(Parse(platform::ValueToJson(*value)),
                     path.substr(std::min(end + 1, path.size())));
    }
  }
  return {};
}

void Set(platform::Store& store, std::string_view key, const json::Node& node) {
  const auto value = platform::ValueFromJson(platform::NodeToJson(node));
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
