#include "playtest/bots/tank/memory.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace mirt::playtest::tank {
namespace {

// A fish that has just come wants food at once.
constexpr float kFirstHunger = 1;
// Until a kind has been seen to go pale, a player guesses this long from a meal.
constexpr float kPaleGuess = 16;
constexpr float kShortestPaleness = 4;
constexpr float kRefusalSeconds = 3;
constexpr float kLongestHunger = 40;
// Hunger comes about halfway to paleness, and death as long again after it.
constexpr float kHungerShare = 0.5f;
constexpr float kDeathShare = 2;
constexpr float kSmoothing = 0.5f;
// A pale fish pulses, and has its colour back for a moment in each pulse.
constexpr double kPulseSeconds = 0.8;
constexpr float kPelletReach = 1.5f;
constexpr float kPelletWait = 0.6f;
constexpr float kShotWait = 0.12f;
constexpr float kShotGiveUp = 0.3f;
constexpr float kFirstReload = 0.2f;
constexpr float kReloadMargin = 0.05f;
constexpr float kReloadStep = 0.15f;
constexpr double kEarningWindow = 40;
constexpr double kShortestEarning = 10;
// A warning toast lasts a while, and the wave follows some seconds after it.
constexpr double kSameWarning = 20;
constexpr double kWarningToWave = 10;
constexpr double kFirstCalmGuess = 90;
// A fish bought shows some moments later, jumping in from above.
constexpr double kDeliverySeconds = 2;

template <class Seen>
const Seen* FindById(const std::vector<Seen>& seen, int id) {
  const auto found = std::ranges::find(seen, id, &Seen::id);
  return found == seen.end() ? nullptr : &*found;
}

}  // namespace

void Memory::Watch(const TankView& view) {
  if (!std::exchange(hasLooked_, true)) start_ = view.time;
  WatchFish(view);
  WatchServings(view);
  WatchPellets(view);
  WatchToolbar(view);
  WatchWaves(view);
  WatchGun(view);
  std::map<int, Track> tracks;
  const auto keep = [&](int id) {
    if (const auto found = tracks_.find(id); found != tracks_.end()) tracks.insert(*found);
  };
  for (const FishSeen& fish : view.fish) keep(fish.id);
  for (const CoinSeen& coin : view.coins) keep(coin.id);
  for (const BossSeen& boss : view.bosses) keep(boss.id);
  for (const PelletSeen& pellet : view.pellets) keep(pellet.id);
  tracks_ = std::move(tracks);
  now_ = view;
  for (const FishSeen& fish : view.fish) Move(fish.id, fish.place);
  for (const CoinSeen& coin : view.coins) Move(coin.id, coin.place);
  for (const BossSeen& boss : view.bosses) Move(boss.id, boss.place);
}

void Memory::Move(int id, Vec2 place) {
  const auto found = tracks_.find(id);
  if (found == tracks_.end()) {
    tracks_[id] = {.place = place, .time = now_.time};
    return;
  }
  Track& track = found->second;
  const auto seconds = static_cast<float>(now_.time - track.time);
  if (seconds <= 0) return;
  track.velocity = Lerp(track.velocity, (place - track.place) / seconds, kSmoothing);
  track.place = place;
  track.time = now_.time;
}

Vec2 Memory::VelocityOf(int id) const {
  const auto found = tracks_.find(id);
  return found == tracks_.end() ? Vec2{} : found->second.velocity;
}

void Memory::Bought(E_ButtonToolBarId slot) {
  ++bought_[static_cast<int>(slot)];
  if (const auto kind = SlotOf(now_, slot).fish) orders_.push_back({*kind, Time()});
}

int Memory::Ordered(E_FishId kind) const {
  return static_cast<int>(std::ranges::count(orders_, kind, &Order::kind));
}

void Memory::WatchFish(const TankView& view) {
  std::erase_if(orders_,
                [&](const Order& order) { return view.time - order.time > kDeliverySeconds; });
  std::map<int, FishMind> minds;
  for (const FishSeen& fish : view.fish) {
    const auto found = fish_.find(fish.id);
    if (found == fish_.end() && fish.isArriving) {
      const auto order = std::ranges::find(orders_, fish.kind, &Order::kind);
      if (order != orders_.end()) orders_.erase(order);
    }
    FishMind mind =
        found != fish_.end() ? found->second : FishMind{.firstSeen = view.time, .kind = fish.kind};
    if (mind.kind != fish.kind) mind = {.firstSeen = view.time, .kind = fish.kind};
    const bool wasPale = mind.paleSince.has_value();
    if (fish.isGrey) mind.lastGrey = view.time;
    // Its colour comes back slowly after a meal.
    if (!fish.isGrey) mind.hasColour = true;
    if (fish.isDead) {
      // Grey for good.
    } else if (fish.isEating) {
      mind.lastMeal = view.time;
      mind.paleSince.reset();
      mind.hasColour = !fish.isGrey;
    } else if (wasPale && view.time - mind.lastGrey > kPulseSeconds) {
      // Its colour has come back for longer than the pale pulse lets it: it has eaten.
      mind.lastMeal = mind.lastGrey;
      mind.paleSince.reset();
    } else if (fish.isGrey && !wasPale && mind.hasColour) {
      mind.paleSince = view.time;
      const auto fromMeal = static_cast<float>(view.time - mind.lastMeal.value_or(mind.firstSeen));
      // A meal that another fish snatched away leaves it pale soon after; such a time is no guide.
      if (mind.lastMeal && fromMeal > kShortestPaleness) {
        float& hunger = HungerOf(fish);
        hunger = std::min(hunger, fromMeal * kHungerShare);
      }
    }
    minds[fish.id] = mind;
  }
  fish_ = std::move(minds);
}

float& Memory::HungerOf(const FishSeen& fish) {
  return hunger_.try_emplace({fish.kind, fish.size}, kPaleGuess * kHungerShare).first->second;
}

float Memory::HungerSeconds(const FishSeen& fish) const {
  const auto found = hunger_.find({fish.kind, fish.size});
  return found == hunger_.end() ? kPaleGuess * kHungerShare : found->second;
}

void Memory::Served(int fishId) {
  const FishSeen* fish = FindById(now_.fish, fishId);
  if (fish) served_[fishId] = {Time(), SinceMeal(*fish)};
}

// A fish that lets a pellet before its nose go by was not hungry yet, and its kind goes longer
// between meals than was thought.
void Memory::WatchServings(const TankView& view) {
  std::erase_if(served_, [&](const auto& entry) {
    const auto& [id, serving] = entry;
    const FishSeen* fish = FindById(view.fish, id);
    if (!fish || fish->isDead) return true;
    const auto mind = fish_.find(id);
    if (mind != fish_.end() && mind->second.lastMeal && *mind->second.lastMeal >= serving.time)
      return true;
    if (view.time - serving.time < kRefusalSeconds) return false;
    float& hunger = HungerOf(*fish);
    hunger = std::min(kLongestHunger, std::max(hunger, serving.sinceMeal + kRefusalSeconds));
    return true;
  });
}

float Memory::SinceMeal(const FishSeen& fish) const {
  const auto found = fish_.find(fish.id);
  if (found == fish_.end()) return 0;
  return static_cast<float>(Time() - found->second.lastMeal.value_or(found->second.firstSeen));
}

bool Memory::HasEaten(const FishSeen& fish) const {
  const auto found = fish_.find(fish.id);
  return found != fish_.end() && found->second.lastMeal.has_value();
}

bool Memory::IsPale(const FishSeen& fish) const {
  const auto found = fish_.find(fish.id);
  return found != fish_.end() && found->second.paleSince.has_value();
}

bool Memory::IsHungry(const FishSeen& fish, float ahead) const {
  if (IsPale(fish)) return true;
  const float hunger = HasEaten(fish) ? HungerSeconds(fish) : kFirstHunger;
  return SinceMeal(fish) + ahead > hunger;
}

float Memory::SincePale(const FishSeen& fish) const {
  const auto found = fish_.find(fish.id);
  if (found == fish_.end() || !found->second.paleSince) return 0;
  return static_cast<float>(Time() - *found->second.paleSince);
}

// Paleness comes later while bosses slow hunger down, so once it shows it is the better guide.
float Memory::SecondsToStarve(const FishSeen& fish) const {
  const float paleAfter = HungerSeconds(fish) / kHungerShare;
  if (IsPale(fish)) return paleAfter * (kDeathShare - 1) - SincePale(fish);
  return paleAfter * kDeathShare - SinceMeal(fish);
}

void Memory::Dropped(Vec2 place) {
  drops_.push_back(place);
  dropTimes_.push_back(Time());
}

void Memory::WatchPellets(const TankView& view) {
  std::erase_if(ownPellets_, [&](int id) { return !FindById(view.pellets, id); });
  for (const PelletSeen& pellet : view.pellets) {
    if (tracks_.contains(pellet.id)) continue;
    tracks_[pellet.id] = {.place = pellet.place, .time = view.time};
    for (std::size_t i = 0; i < drops_.size(); ++i) {
      if (Distance(drops_[i], pellet.place) > kPelletReach) continue;
      ownPellets_.push_back(pellet.id);
      drops_.erase(drops_.begin() + static_cast<std::ptrdiff_t>(i));
      dropTimes_.erase(dropTimes_.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  }
  for (std::size_t i = drops_.size(); i-- > 0;) {
    if (view.time - dropTimes_[i] <= kPelletWait) continue;
    drops_.erase(drops_.begin() + static_cast<std::ptrdiff_t>(i));
    dropTimes_.erase(dropTimes_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

int Memory::OwnPellets() const { return static_cast<int>(ownPellets_.size() + drops_.size()); }

void Memory::Fired() {
  shotTried_ = Time();
  bulletsBefore_ = now_.bullets;
}

bool Memory::HasNewBullet(const TankView& view) const {
  return std::ranges::any_of(view.bullets,
                             [&](int id) { return std::ranges::count(bulletsBefore_, id) == 0; });
}

void Memory::WatchGun(const TankView& view) {
  if (!shotTried_ || view.time - *shotTried_ < kShotWait) return;
  const auto gap =
      lastShot_ ? static_cast<float>(*shotTried_ - *lastShot_) : std::optional<float>();
  if (HasNewBullet(view)) {
    if (gap && *gap < reload_) reload_ = *gap;
    lastShot_ = shotTried_;
  } else if (view.time - *shotTried_ < kShotGiveUp) {
    return;
  } else if (gap && *gap < reload_ + kReloadStep) {
    // A press long after the last shot that gave none missed for some other reason.
    reload_ = std::max(reload_, *gap + kReloadMargin);
  }
  shotTried_.reset();
}

float Memory::SecondsToReload() const {
  if (!lastShot_) return 0;
  return std::max(0.0f, reload_ - static_cast<float>(Time() - *lastShot_));
}

bool Memory::IsGunLoaded() const { return !shotTried_ && SecondsToReload() <= 0; }

void Memory::WatchToolbar(const TankView& view) {
  // A slot that closes for good after it was open has sold its last step.
  const auto follow = [](const SlotSeen& slot, int& value, bool& wasOpen, int last) {
    if (slot.isOpen && slot.level > 0) {
      value = slot.level - 1;
      wasOpen = true;
    } else if (wasOpen && !slot.isOpen && !slot.hasPadlock) {
      value = last;
    }
  };
  for (std::size_t i = 0; i < view.slots.size(); ++i) {
    if (view.slots[i].price > 0) prices_[i] = view.slots[i].price;
  }
  const int gunBefore = gun_;
  follow(SlotOf(view, E_ButtonToolBarId::Slot4), food_, wasFoodOpen_, food_ + 1);
  follow(SlotOf(view, E_ButtonToolBarId::Slot5), quantity_, wasQuantityOpen_, quantity_ + 1);
  follow(SlotOf(view, E_ButtonToolBarId::Slot6), gun_, wasGunOpen_, gun_ + 1);
  wasFoodOpen_ = SlotOf(view, E_ButtonToolBarId::Slot4).isOpen;
  wasQuantityOpen_ = SlotOf(view, E_ButtonToolBarId::Slot5).isOpen;
  wasGunOpen_ = SlotOf(view, E_ButtonToolBarId::Slot6).isOpen;
  if (gun_ != gunBefore) reload_ = kFirstReload;

  if (view.money && lastMoney_ && *view.money > *lastMoney_)
    earnings_.emplace_back(view.time, *view.money - *lastMoney_);
  if (view.money) lastMoney_ = view.money;
  std::erase_if(earnings_,
                [&](const auto& earning) { return view.time - earning.first > kEarningWindow; });
}

float Memory::Income() const {
  int earned = 0;
  for (const auto& [time, coins] : earnings_) earned += coins;
  const double seconds = std::clamp(Time() - start_, kShortestEarning, kEarningWindow);
  return static_cast<float>(earned / seconds);
}

void Memory::WatchWaves(const TankView& view) {
  const bool isWarned = view.isWarning || (view.warningHeard && *view.warningHeard < 1);
  if (isWarned && (!lastWarning_ || view.time - *lastWarning_ > kSameWarning)) {
    if (waveEnded_) lastCalm_ = view.time - *waveEnded_;
    lastWarning_ = view.time;
    firstWarning_ = firstWarning_.value_or(view.time);
  }
  const bool isFighting = std::ranges::any_of(view.bosses, std::not_fn(&BossSeen::isDead));
  if (wasFighting_ && !isFighting) waveEnded_ = view.time;
  wasFighting_ = isFighting;
}

bool Memory::IsFighting() const { return wasFighting_; }

bool Memory::IsWaveNear(float seconds) const {
  if (IsFighting()) return false;
  if (lastWarning_ && Time() - *lastWarning_ < kWarningToWave) return true;
  // The gun's slot tells of waves to come. The first comes within a minute or two.
  const SlotSeen& gun = SlotOf(now_, E_ButtonToolBarId::Slot6);
  const bool mayComeAtAll = gun.isOpen || gun.hasPadlock || now_.showsGun;
  if (!firstWarning_) return mayComeAtAll && Time() - start_ > kFirstCalmGuess - seconds;
  if (!waveEnded_ || *waveEnded_ < *lastWarning_) return false;
  // The last calm gave its length, and the first one that of the calm before the first wave. A
  // guess that has passed by a while was wrong.
  const double calm = lastCalm_.value_or(*firstWarning_ - start_);
  const double due = *waveEnded_ + calm - Time();
  return due < seconds && due > -kWarningToWave;
}

}  // namespace mirt::playtest::tank
