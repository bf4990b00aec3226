#pragma once

#include <functional>
#include <string>

#include "engine/assets/asset_name.h"
#include "platform/panels.h"

namespace mirt::platform {

struct AdPoster {
  Sprite backdrop;
  Sprite emblem;
  std::string headline;
  std::string line;
};

struct PanelWords {
  std::string close;
  std::string cancel;

  std::string advertisement;
  std::string rewardComing;  // Beside the count-down.
  std::string rewardEarned;

  std::string consentTitle;
  std::string consentQuestion;
  std::string consentYes;
  std::string consentNo;

  std::string shareTitle;
  std::string copyText;
  std::string savePicture;
  std::string textCopied;
  std::string pictureSaved;  // Followed by the file's path.
  std::string shareFailed;

  std::string leaderboardTitle;
  std::string noScores;
};

// The services' panels, built from the kit. Each stands on a canvas of its own, over the scene.
class KitPanels final : public Panels {
 public:
  // Both are asked whenever a panel opens, so that it follows the language.
  struct Supplies {
    std::function<PanelWords()> words;
    std::function<AdPoster()> nextPoster;
  };

  explicit KitPanels(Supplies supplies) : supplies_(std::move(supplies)) {}

  void ShowAdCard(std::unique_ptr<AdCard> card) override;
  void ShowConsentForm(std::unique_ptr<ConsentForm> form) override;
  void ShowShareSheet(std::unique_ptr<ShareSheet> sheet) override;
  void ShowLeaderboards(std::vector<Leaderboard> boards) override;

 private:
  Supplies supplies_;
};

}  // namespace mirt::platform
