/*
 * Taps the first moving target that is up, and presses the reload button only while none is up and
 * fewer than six shots are left. The bot and the description of its board are registered under the
 * same scene name.
 */
#include <algorithm>

#include "gallery/game_controller.h"
#include "gallery/scenes.h"
#include "gallery/target.h"
#include "playtest/bots/arcade_bot.h"

namespace mirt::playtest {
namespace {

using namespace Pelltoss;

constexpr int kFullEnough = 6;

// Shoots whatever is up, and reloads between volleys.
class GalleryBot : public ArcadeBot<DovGameController> {
 public:
  void Act(Hand& hand) override {
    // `Judge` ends the game by the result panel, which is a separate test, so no shot is tried in
    // between.
    if (game->IsGameOver()) return;
    const auto target = std::ranges::find_if(game->movingTargets,
                                             [](const DovTarget* duck) { return duck->IsUp(); });
    if (target != game->movingTargets.end()) {
      hand.TapWorld((*target)->Body().centre);
    } else if (game->AmmoLeft() < kFullEnough) {
      hand.TryPress("ButtonReload");
    }
  }
};

json::Node DescribeGallery() {
  return DescribeArcadeGame().Add("ammo", FindInScene<DovGameController>()->AmmoLeft()).Node();
}

const Registered<BotMaker> kBot(kGameScene, MakeBot<GalleryBot>);
const Registered<BoardSource> kBoard(kGameScene, {DescribeGallery});

}  // namespace
}  // namespace mirt::playtest
