/*
 * Opens links through the shell, but only those that CanOpen accepts, and records a refused link
 * as well as an opened one.
 */
#include "engine/base/log.h"
#include "platform/desktop/services.h"
#include "platform/json_node.h"

namespace mirt::platform {
namespace {

class DesktopLinks final : public Links {
 public:
  explicit DesktopLinks(Context& context) : context_(context) {}

  bool Open(std::string_view link) override {
    // An empty link, such as a review link that is not set, is turned down here without a warning
    // or a record of its own.
    if (link.empty()) return false;
    if (!CanOpen(link)) {
      context_.requests.Add("links", "refused", link);
      LogWarning("The link {} is not of a kind that the game opens.", QuoteJson(link));
      return false;
    }
    context_.requests.Add("links", "open", link);
    return context_.shell->OpenLink(std::string(link));
  }

  bool RequestStoreReview() override {
    context_.requests.Add("links", "store-review");
    return Open(context_.settings.reviewLink);
  }

 private:
  Context& context_;
};

}  // namespace

std::unique_ptr<Links> MakeLinks(Context& context) {
  return std::make_unique<DesktopLinks>(context);
}

}  // namespace mirt::platform
