/*
 * Reads the settings file into a `Settings`, one member at a time, so that a bad entry costs only
 * itself. A table ties each JSON name to a field and to the rule that its text must meet.
 * `ReadSettings` looks a name up there, and the type of the field picks the `Read` overload that
 * checks and stores the value. A field keeps its default when its entry is absent or refused.
 */
#include "platform/settings.h"

#include <algorithm>
#include <variant>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "platform/json_node.h"
#include "platform/links.h"

namespace mirt::platform {
namespace {

// `wanted` completes the logged sentence "it must be ...". `allows` is asked only about texts that
// are not empty.
struct Rule {
  bool (*allows)(std::string_view);
  std::string_view wanted;
};

bool IsMailAddress(std::string_view text) {
  return std::ranges::count(text, '@') == 1 && text.find_first_of(" ?&\r\n") == text.npos;
}

constexpr Rule kText{[](std::string_view) { return true; }, "a text"};
constexpr Rule kLink{CanOpen, "an http, https, mailto or market link"};
constexpr Rule kLinks{CanOpen, "a list of http, https, mailto or market links"};
constexpr Rule kWebLink{IsWebLink, "an http or https link"};
constexpr Rule kWebLinks{IsWebLink, "a list of http or https links"};
constexpr Rule kMailAddress{IsMailAddress, "an e-mail address"};
// There is no function to call, since the overload for `bool` does not use its rule. It must not
// be given to a text setting.
constexpr Rule kSwitch{nullptr, "true or false"};

// A new setting needs a field in `Settings` and a row in `kSettings`; a field of another type also
// needs a place in this variant and a `Read` of its own.
struct Setting {
  std::string_view name;
  std::variant<std::string Settings::*, std::vector<std::string> Settings::*, bool Settings::*>
      member;
  Rule rule;
};

constexpr Setting kSettings[] = {
    {"cloudFolder", &Settings::cloudFolder, kText},
    {"playerName", &Settings::playerName, kText},
    {"remoteConfigLinks", &Settings::remoteConfigLinks, kWebLinks},
    {"remoteSettingsLink", &Settings::remoteSettingsLink, kWebLink},
    {"privacyPolicyLink", &Settings::privacyPolicyLink, kLink},
    {"lostDataLink", &Settings::lostDataLink, kLink},
    {"supportEmail", &Settings::supportEmail, kMailAddress},
    {"storePackageId", &Settings::storePackageId, kText},
    {"storePagePrefix", &Settings::storePagePrefix, kLink},
    {"reviewLink", &Settings::reviewLink, kLink},
    {"otherGameLinks", &Settings::otherGameLinks, kLinks},
    {"moreGamesLink", &Settings::moreGamesLink, kLink},
    {"shareLinkIos", &Settings::shareLinkIos, kLink},
    {"shareLinkAndroid", &Settings::shareLinkAndroid, kLink},
    {"shareReward1LinkIos", &Settings::shareReward1LinkIos, kLink},
    {"shareReward1LinkAndroid", &Settings::shareReward1LinkAndroid, kLink},
    {"shareReward2LinkIos", &Settings::shareReward2LinkIos, kLink},
    {"shareReward2LinkAndroid", &Settings::shareReward2LinkAndroid, kLink},
    {"interstitialUnitId", &Settings::interstitialUnitId, kText},
    {"rewardedUnitId", &Settings::rewardedUnitId, kText},
    {"asksForConsent", &Settings::asksForConsent, kSwitch},
};

// Like the other overloads, it leaves the value alone when it returns false.
bool Read(const JsonNode& node, Rule, bool& value) {
  const auto flag = As<bool>(node.Scalar());
  if (flag) value = *flag;
  return flag.has_value();
}

bool Read(const JsonNode& node, Rule rule, std::string& value) {
  const auto text = As<std::string>(node.Scalar());
  // An empty text passes under any rule, because it means that the setting is not set.
  if (!text || !(text->empty() || rule.allows(*text))) return false;
  value = *text;
  return true;
}

// All or nothing: one element that is not a text or breaks the rule refuses the whole list. The
// texts are gathered aside, so the field never holds half of it.
bool Read(const JsonNode& node, Rule rule, std::vector<std::string>& values) {
  if (node.kind != JsonNode::Kind::Array) return false;
  std::vector<std::string> texts;
  for (const JsonNode& element : node.children) {
    if (!Read(element, rule, texts.emplace_back())) return false;
  }
  values = std::move(texts);
  return true;
}

}  // namespace

Settings ReadSettings(const std::string& path) {
  Settings settings;
  const auto text = ReadFile(path);
  // The first message is for a text that parses but holds something else, such as a list; the
  // parser is handed `problem` for its own errors.
  std::string problem = text ? "it must hold one JSON object" : "it cannot be read";
  const auto root = text ? ParseJson(*text, &problem, Overflow::IsNull) : std::nullopt;
  if (!root || root->kind != JsonNode::Kind::Object) {
    LogError("The settings file {} is ignored: {}", path, problem);
    return settings;
  }
  for (const JsonNode& node : root->children) {
    const auto* setting = std::ranges::find(kSettings, node.name, &Setting::name);
    // `setting` may still be the table's end here. That does no harm, since the lambda looks at it
    // only when called, which happens after the test below.
    const auto read = [&](auto member) { return Read(node, setting->rule, settings.*member); };
    if (setting == std::end(kSettings)) {
      LogError("{}: there is no setting \"{}\"", path, node.name);
    } else if (!std::visit(read, setting->member)) {
      LogError("{}: \"{}\" is ignored: it must be {}", path, node.name, setting->rule.wanted);
    }
  }
  return settings;
}

}  // namespace mirt::platform
