/*
 * Steers the player by tapping the ground at the best of a few nearby places. Each call of `Act`
 * first collects the items and enemies afresh, because `Appeal` and `Danger` read them from the
 * fields. A place gains by its nearness to the best item and loses by how close the way there
 * comes to bombs and enemies.
 */
#include <algorithm>

#include "arena/enemy.h"
#include "arena/game_controller.h"
#include "arena/item.h"
#include "arena/player.h"
#include "arena/scenes.h"
#include "engine/scene/scene.h"
#include "playtest/bots/arcade_bot.h"

namespace mirt::playtest {
namespace {

using namespace TollwickGame;

constexpr int kDirections = 16;
constexpr float kStride = 1.6f;
constexpr float kLookAhead[] = {0.1f, 0.2f, 0.35f, 0.5f, 0.8f};
constexpr float kWaryGap = 0.7f;
// An edge gap of 0.2 is 0.5 short of the wary gap and adds 0.25 of danger, which costs 50: more
// than a powerup can be worth.
constexpr float kFear = 200;
constexpr float kPowerupWorth = 30;

// Weighs a few places to walk to: near to something good, by a way that meets nothing deadly.
class ArenaBot : public ArcadeBot<KepGameController> {
 public:
  void Act(Hand& hand) override {
    if (!game->playerObject) return;
    const Vec2 here = game->playerObject->Ground();
    items_ = SceneRoot().GetAllBelow<KepItem>();
    enemies_ = SceneRoot().GetAllBelow<KepEnemy>();

    // Standing still is a choice like the others.
    std::vector<Vec2> places{here};
    for (int i = 0; i < kDirections; ++i)
      places.push_back(here + Direction(360.0f * i / kDirections) * kStride);
    // The fixed directions lie 22.5 degrees apart and could miss an item, so each item also gets a
    // step straight at it.
    for (const KepItem* item : items_) places.push_back(MoveTowards(here, item->Ground(), kStride));
    std::erase_if(places, [](Vec2 place) { return !gameAreaLimits.Contains(place); });
    const auto merit = [&](Vec2 place) { return Appeal(place) - kFear * Danger(here, place); };
    if (!places.empty()) hand.TapWorld(GroundToWorld(std::ranges::max(places, {}, merit)));
  }

 private:
  float Appeal(Vec2 place) const {
    float best = 0;
    for (const KepItem* item : items_) {
      if (item->kind.itemType == KepItemType::Bomb) continue;
      const float worth =
          item->kind.score > 0 ? static_cast<float>(item->kind.score) : kPowerupWorth;
      // The best item counts, not the sum. A worth of 30 at distance 2 comes to 10.
      best = std::max(best, worth / (1 + Distance(place, item->Ground())));
    }
    return best;
  }

  float Danger(Vec2 from, Vec2 to) const {
    const float ownRadius = game->playerObject->Footprint().radius;
    float danger = 0;
    for (const float seconds : kLookAhead) {
      // Where the player would be after that time, set against where the threat will be if it
      // keeps its velocity.
      const Vec2 place = MoveTowards(from, to, KepPlayer::moveSpeed * seconds);
      const auto fear = [&](const Figure& threat, Vec2 velocity) {
        const float gap = Distance(place, threat.Ground() + velocity * seconds) -
                          threat.Footprint().radius - ownRadius;
        // The gap is negative when the two overlap, so the square keeps growing: a gap of -0.3
        // adds 1.
        if (gap < kWaryGap) danger += (kWaryGap - gap) * (kWaryGap - gap);
      };
      for (const KepEnemy* enemy : enemies_) fear(*enemy, enemy->Velocity());
      for (const KepItem* item : items_) {
        if (item->kind.itemType == KepItemType::Bomb) fear(*item, {});
      }
    }
    return danger;
  }

  std::vector<KepItem*> items_;
  std::vector<KepEnemy*> enemies_;
};

json::Node DescribeArena() {
  Answer answer = DescribeArcadeGame();
  if (const KepPlayer* player = FindInScene<KepGameController>()->playerObject)
    answer.Add("x", player->Ground().x).Add("z", player->Ground().y);
  return answer.Node();
}

const Registered<BotMaker> kBot(kGameScene, MakeBot<ArenaBot>);
const Registered<BoardSource> kBoard(kGameScene, {DescribeArena});

}  // namespace
}  // namespace mirt::playtest
