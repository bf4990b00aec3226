/*
 * Keeps the current page and shows the panels that belong to it, and offers an update while the
 * start page is open. A change of page sets the time scale back to 1, even when the caller
 * animates the panels itself.
 */
#include "pairconnect/screens/ui_manager.h"

#include "core/localization/terms.h"
#include "core/ui/alert.h"
#include "engine/base/log.h"
#include "engine/text/utf8.h"
#include "platform/cloud.h"
#include "platform/links.h"
#include "platform/platform.h"
#include "platform/settings.h"

namespace mirt::pairconnect {
namespace {

// The version's name comes from the network.
constexpr int kLongestVersion = 24;

void OpenStore() {
  const platform::Settings& settings = platform::Services().GetSettings();
  const std::string url =
      settings.storePagePrefix + platform::EscapeForLink(settings.storePackageId);
  // With an empty package ID the link would be the bare prefix, so it is not opened; a failed Open
  // ends in the same warning.
  if (settings.storePackageId.empty() || !platform::Services().GetLinks().Open(url)) {
    LogWarning("Unable to open URL, invalid OS");
  }
}

}  // namespace

void UIManager::ShowPage(Page page, bool isAnimManually) {
  // `currentPage_` is empty at first, so the opening call for StartPage goes through, while a
  // repeat of the current page does nothing.
  if (std::exchange(currentPage_, page) == page) return;
  SetTimeScale(1);
  if (isAnimManually) return;
  for (const auto& [owner, panel] : panels_) panel->SetVisible(owner == page);
}

void UIManager::UpdateVersion(const std::string& version) {
  if (currentPage_ != Page::StartPage || !platform::Services().GetCloud().IsReachable()) return;
  UtilsMirt::ShowPopupAlert(
      {.title = Translate("pairs_update_title"),
       .content = fmt::format(fmt::runtime(Translate("pairs_update_question")),
                              utf8::FirstCharacters(version, kLongestVersion)),
       .isConfirm = true,
       .actionButtonOk = OpenStore,
       .textButtonOk = Translate("pairs_update"),
       .isCartoon = true});
}

}  // namespace mirt::pairconnect
