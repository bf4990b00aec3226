#include <algorithm>

#include "core/state/cs_scenes.h"
#include "core/state/cs_tank.h"
#include "core/state/gb.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "playtest/bot.h"
#include "playtest/bots/tank/aiming.h"
#include "playtest/bots/tank/census.h"
#include "playtest/bots/tank/shopping.h"
#include "playtest/sight.h"
#include "screens/hud/button_gun.h"
#include "screens/hud/button_tool_bar.h"
#include "screens/hud/buttons_buy_gun.h"
#include "screens/hud/hud.h"
#include "tank/entities/fish.h"
#include "tank/level/manager_game.h"

namespace mirt::playtest {
namespace {

constexpr int kCoinsPerDrag = 3;
constexpr float kLegSeconds = 0.05f;
constexpr float kSecondsPerPress = 0.15f;
constexpr float kNearFloor = 2;
// It lowers the gun to feed a fish that has only so many seconds left.
constexpr float kStarving = 6;

constexpr std::string_view kAnswers[] = {"ButtonCollect", "ButtonResume", "ButtonOk",
                                         "ButtonClose"};

// Feeds the hungry, shoots the bosses and invests. Every press goes on as a drag through coins.
class TankBot : public Bot {
 public:
  Standing Judge() override {
    if (!level_) return {.isOver = true};
    const M_GameSaved& run = *level_->mGameSaved;
    return {.isOver = run.isFinished && (Shows("StageComplete") || Shows("StageFailed")),
            .isWon = run.isWin,
            .score = run.scoreStage};
  }

  void Act(Hand& hand) override {
    if (level_->mGameSaved->isFinished || !IsOpenWater({})) return AnswerPopup(hand);
    if (TakeGunOffer(hand)) return;

    const Census census;
    if (Buy(hand, ChooseUrgentPurchase(census)) || SwitchGun(hand, census)) return;
    if (level_->isEnableGun && Fight(hand)) return;
    if (Buy(hand, ChooseInvestment(census))) return;
    if (!level_->isEnableGun) Tend(hand, census);
  }

 private:
  static bool Press(Hand& hand, const Component& button) {
    return hand.TryPress(button.Object().Path());
  }

  bool Buy(Hand& hand, std::optional<E_ButtonToolBarId> slot) const {
    return slot && Press(hand, level_->Slot(*slot));
  }

  static void AnswerPopup(Hand& hand) {
    for (const std::string_view name : kAnswers) {
      if (hand.TryPress(name)) return;
    }
  }

  bool TakeGunOffer(Hand& hand) const {
    const ButtonsBuyGun& offer = *level_->hud->buttonsBuyGun;
    if (!offer.Object().IsActive()) return false;
    if (!offer.isAnimating) hand.TryPress("ButtonCoins");
    return true;
  }

  bool SwitchGun(Hand& hand, const Census& census) const {
    const bool isStarving = std::ranges::any_of(census.All(), [](const Fish* fish) {
      return EatsPellets(*fish) && fish->fishChildId != E_FishChildId::Small &&
             SecondsToStarve(*fish) < kStarving;
    });
    const bool wantsGun = !BossesInReach().empty() && !(isStarving && FeedingPoint(census));
    return wantsGun != level_->isEnableGun && Press(hand, *level_->hud->buttonGun);
  }

  // False when there is time for something else before the next shot.
  bool Fight(Hand& hand) const {
    const auto aim = ShootingPoint();
    if (!aim) return false;
    if (level_->mGameSaved->countTimerShootGun > 0)
      return level_->mGameSaved->countTimerShootGun < kSecondsPerPress;
    Sweep(hand, *aim, CoinRoute(kCoinsPerDrag, kLegSeconds));
    return true;
  }

  static void Tend(Hand& hand, const Census& census) {
    const std::vector<Vec2> coins = CoinRoute(kCoinsPerDrag, kLegSeconds);
    if (const auto mouth = FeedingPoint(census)) {
      Sweep(hand, *mouth, coins);
    } else if (IsWorthAPellet(coins)) {
      Sweep(hand, SparePelletPoint(census), coins);
    }
  }

  static void Sweep(Hand& hand, Vec2 press, std::vector<Vec2> path) {
    path.insert(path.begin(), press);
    for (Vec2& point : path) point = WorldToScreen().Point(point);
    hand.Drag(path, kLegSeconds * static_cast<float>(path.size() - 1));
  }

  static bool IsWorthAPellet(const std::vector<Vec2>& coins) {
    return std::ssize(coins) == kCoinsPerDrag ||
           std::ranges::any_of(coins, [](Vec2 coin) { return coin.y < CS::Y_GAME + kNearFloor; });
  }

  Handle<ManagerGame> level_ = ManagerGame::instance;
};

const Registered<BotMaker> kTankBot(CS::SCENE_NAME__GAME, MakeBot<TankBot>);

}  // namespace
}  // namespace mirt::playtest
