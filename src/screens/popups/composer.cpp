/*
 * Hands a post to the platform's sharing and sorts the result: a completed post runs the caller's
 * action, another result shows an alert, and a device without sharing gets a notice instead.
 */
#include "screens/popups/composer.h"

#include <fmt/core.h>

#include "core/localization/terms.h"
#include "core/ui/alert.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "platform/platform.h"
#include "platform/sharing.h"
#include "screens/popups/notice.h"

namespace mirt {

void Compose(const Composer& composer, std::string text, std::string png, Action onShared) {
  platform::Sharing& sharing = platform::Services().GetSharing();
  if (!sharing.IsAvailable()) {
    return Notify(fmt::format("{} {}.", composer.name, ScriptLocalization::zNot_available()));
  }
  const auto closed = [onShared = std::move(onShared)](platform::ShareResult result) {
    if (result == platform::ShareResult::Done) return onShared();
    UtilsMirt::ShowPopupAlert(
        {.title = "UH OH", .content = ScriptLocalization::aPlease_complete_sharing()});
  };
  // The result is bound to `LastingRoot()`, as this free function has no component of its own. For
  // `kFacebook` the text is dropped and the picture goes alone.
  sharing.Share({.composer = std::string(composer.name),
                 .text = composer.takesText ? std::move(text) : "",
                 .png = std::move(png)},
                {LastingRoot(), closed});
}

}  // namespace mirt
