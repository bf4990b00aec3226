/*
 * Fetches settings as JSON when Refresh is called and keeps the last answer that could be read, so
 * the values are empty until one arrives.
 */
#include "engine/base/log.h"
#include "platform/desktop/services.h"

namespace mirt::platform {
namespace {

class WebRemoteSettings final : public RemoteSettings, public Tracked {
 public:
  WebRemoteSettings(Context& context, Web& web)
      : link_(context.settings.remoteSettingsLink), web_(web) {}

  void Refresh() override {
    if (!link_.empty()) web_.Get(link_, {*this, &WebRemoteSettings::Receive});
  }

  const Entries& Values() const override { return values_; }

 private:
  void Receive(const WebResponse& response) {
    auto values = EntriesFromJson(response.body);
    // An unusable answer leaves the earlier values in place and emits nothing.
    if (!values) {
      LogWarning("The remote settings at {} cannot be used: {}", link_,
                 response.error.empty() ? "they are not a JSON object" : response.error);
      return;
    }
    values_ = std::move(*values);
    // Emitted after the values are replaced, so that listeners find the new ones.
    onUpdated.Emit();
  }

  std::string link_;
  Web& web_;
  Entries values_;
};

}  // namespace

std::unique_ptr<RemoteSettings> MakeRemoteSettings(Context& context, Web& web) {
  return std::make_unique<WebRemoteSettings>(context, web);
}

}  // namespace mirt::platform
