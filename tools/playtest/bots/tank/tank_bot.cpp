#include <algorithm>
#include <string>

#include "playtest/bot.h"
#include "playtest/bots/tank/aiming.h"
#include "playtest/bots/tank/census.h"
#include "playtest/bots/tank/memory.h"
#include "playtest/bots/tank/shopping.h"

namespace mirt::playtest::tank {
namespace {

constexpr int kCoinsPerDrag = 3;
constexpr float kLegSeconds = 0.05f;
constexpr float kSecondsPerPress = 0.15f;
constexpr float kNearFloor = 2;
// It lowers the gun to feed a fish that has only so many seconds left.
constexpr float kStarving = 6;
// How often it looks up between presses.
constexpr double kLookSeconds = 0.1;
// The gun's offer slides in before it can be answered.
constexpr double kOfferSeconds = 0.5;

constexpr std::string_view kAnswers[] = {"ButtonCollect", "ButtonResume", "ButtonOk",
                                         "ButtonClose"};

std::string SlotName(E_ButtonToolBarId slot) {
  return "Slot" + std::to_string(static_cast<int>(slot) + 1);
}

// Feeds the hungry, shoots the bosses and invests. Every press goes on as a drag through coins. It
// knows the tank only by what a player sees of it, and by what it remembers.
class TankBot : public Bot {
 public:
  Standing Judge() override {
    if (TankClock() - lastLook_ >= kLookSeconds) See();
    const TankView& view = memory_.Now();
    if (view.score) score_ = *view.score;
    return {.isOver = view.showsWin || view.showsLoss, .isWon = view.showsWin, .score = score_};
  }

  void Act(Hand& hand) override {
    See();
    const TankView& view = memory_.Now();
    if (!view.isPlaying || view.showsWin || view.showsLoss) return AnswerPopup(hand);
    if (TakeGunOffer(hand)) return;

    const Census census(memory_);
    if (Buy(hand, ChooseUrgentPurchase(memory_, census)) || SwitchGun(hand, census)) return;
    if (memory_.IsGunOn() && Fight(hand, census)) return;
    if (Buy(hand, ChooseInvestment(memory_, census))) return;
    if (!memory_.IsGunOn()) return Tend(hand, census);
    Gather(hand, census);
  }

 private:
  void See() {
    memory_.Watch(SeeTank());
    lastLook_ = memory_.Time();
  }

  bool Buy(Hand& hand, std::optional<E_ButtonToolBarId> slot) {
    if (!slot || !hand.TryPress(SlotName(*slot))) return false;
    memory_.Bought(*slot);
    return true;
  }

  static void AnswerPopup(Hand& hand) {
    for (const std::string_view name : kAnswers) {
      if (hand.TryPress(name)) return;
    }
  }

  bool TakeGunOffer(Hand& hand) {
    if (!memory_.Now().showsGunOffer) {
      offerSince_.reset();
      return false;
    }
    offerSince_ = offerSince_.value_or(memory_.Time());
    if (memory_.Time() - *offerSince_ > kOfferSeconds) hand.TryPress("ButtonCoins");
    return true;
  }

  bool SwitchGun(Hand& hand, const Census& census) const {
    const bool isStarving = std::ranges::any_of(census.All(), [&](const FishSeen* fish) {
      return EatsPellets(*fish) && fish->size != E_FishChildId::Small &&
             memory_.SecondsToStarve(*fish) < kStarving;
    });
    const TankView& view = memory_.Now();
    // The Glutton is fought with pellets, which the gun would not let fall.
    const bool wantsGun = !BossesInReach(view).empty() && !IsBaitWanted(view) &&
                          !(isStarving && FeedingPoint(memory_, census));
    return view.showsGun && wantsGun != view.isGunOn && hand.TryPress("ButtonGun");
  }

  // False when there is time for something else before the next shot.
  bool Fight(Hand& hand, const Census& census) {
    const auto aim = ShootingPoint(memory_);
    if (!aim) return false;
    if (!memory_.IsGunLoaded()) return memory_.SecondsToReload() < kSecondsPerPress;
    memory_.Fired();
    Sweep(hand, *aim, CoinRoute(memory_, census, kCoinsPerDrag, kLegSeconds));
    return true;
  }

  void Tend(Hand& hand, const Census& census) {
    const std::vector<Vec2> coins = CoinRoute(memory_, census, kCoinsPerDrag, kLegSeconds);
    std::optional<Vec2> press;
    const auto bait = BaitPoint(memory_);
    const auto serving = bait ? std::nullopt : FeedingPoint(memory_, census);
    if (bait) {
      press = bait;
    } else if (serving) {
      press = serving->point;
    } else if (IsWorthAPellet(coins)) {
      press = SparePelletPoint(memory_, census);
    }
    if (!press || !IsClearOfCloner(memory_, *press)) return;
    if (serving) memory_.Served(serving->fishId);
    if (IsOpenWater(*press)) memory_.Dropped(*press);
    Sweep(hand, *press, coins);
  }

  // Between shots the coins still want picking up. A press with the gun on fires at most.
  void Gather(Hand& hand, const Census& census) const {
    std::vector<Vec2> coins = CoinRoute(memory_, census, kCoinsPerDrag, kLegSeconds);
    if (coins.empty()) return;
    const Vec2 first = coins.front();
    coins.erase(coins.begin());
    if (IsOpenWater(first)) Sweep(hand, first, coins);
  }

  void Sweep(Hand& hand, Vec2 press, std::vector<Vec2> path) const {
    if (!IsClearOfCloner(memory_, press)) return;
    path.insert(path.begin(), press);
    for (Vec2& point : path) point = PixelOf(point);
    hand.Drag(path, kLegSeconds * static_cast<float>(path.size() - 1));
  }

  bool IsWorthAPellet(const std::vector<Vec2>& coins) const {
    const float floor = memory_.Now().water.min.y + kNearFloor;
    return std::ssize(coins) == kCoinsPerDrag ||
           std::ranges::any_of(coins, [floor](Vec2 coin) { return coin.y < floor; });
  }

  Memory memory_;
  double lastLook_ = -kLookSeconds;
  int score_ = 0;
  std::optional<double> offerSince_;
};

const Registered<BotMaker> kTankBot(kTankScene, MakeBot<TankBot>);

}  // namespace
}  // namespace mirt::playtest::tank
