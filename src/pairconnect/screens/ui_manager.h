#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "pairconnect/scene_singleton.h"
#include "pairconnect/screens/ui_panel.h"

namespace mirt::pairconnect {

enum class Page { StartPage, LevelPage, GamePage, PausePage };

// Shows the panels of one page and hides those of the others. No page stops game time.
class UIManager : public SceneSingleton<UIManager> {
 public:
  void AddPanel(Page page, UIPanel& panel) { panels_.emplace_back(page, panel); }
  // With `isAnimManually` the caller moves the panels.
  void ShowPage(Page page, bool isAnimManually = false);
  // Offers the store's page, but only on the start page.
  void UpdateVersion(const std::string& version);

 private:
  void OnStart() override { ShowPage(Page::StartPage); }

  std::vector<std::pair<Page, Handle<UIPanel>>> panels_;
  std::optional<Page> currentPage_;
};

}  // namespace mirt::pairconnect
