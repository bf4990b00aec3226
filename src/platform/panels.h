#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/advertising.h"
#include "platform/game_service.h"
#include "platform/sharing.h"

namespace mirt::platform {

// Each of these is the logic behind one panel. The panel owns it, calls it for the player's presses
// and destroys it on closing, which answers the game.

// A full-screen advertisement, which the player may close at any moment.
class AdCard {
 public:
  virtual ~AdCard() = default;

  virtual AdKind Kind() const = 0;
  // The countdown to show. At 0 the reward has been paid; an interstitial starts there.
  virtual int SecondsLeft() const = 0;
  virtual void Advance(float realSeconds) = 0;
};

// Closing the form without an answer leaves the consent as it was.
class ConsentForm {
 public:
  virtual ~ConsentForm() = default;

  virtual void Answer(bool consents) = 0;
};

// Sharing counts as done once the text has been copied or the picture saved.
class ShareSheet {
 public:
  virtual ~ShareSheet() = default;

  virtual const ShareContent& Content() const = 0;
  virtual bool CopyText() = 0;
  // The path of the new file, or empty when it could not be written.
  virtual std::string SavePicture() = 0;
};

// Draws for the services that show something.
class Panels {
 public:
  virtual ~Panels() = default;

  virtual void ShowAdCard(std::unique_ptr<AdCard> card) = 0;
  virtual void ShowConsentForm(std::unique_ptr<ConsentForm> form) = 0;
  virtual void ShowShareSheet(std::unique_ptr<ShareSheet> sheet) = 0;
  virtual void ShowLeaderboards(std::vector<Leaderboard> boards) = 0;
};

}  // namespace mirt::platform
