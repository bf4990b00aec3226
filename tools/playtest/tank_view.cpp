/*
 * Gathers what shows and sounds in the running tank into a `TankView`. `SeeTank` reads creatures,
 * food and coins from the game's entity lists, keeping those in view, and reads the HUD from a
 * `Glance`, which finds drawn objects by name and takes their texts and pictures. The `Eye`
 * outlives the single look, so a thing has the same id from one view to the next, while a `Glance`
 * serves one look only.
 */
#include "playtest/tank_view.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <unordered_map>

#include "core/audio/clips.h"
#include "core/localization/terms.h"
#include "core/resources/sprites.h"
#include "core/state/cs_scenes.h"
#include "core/state/cs_tank.h"
#include "core/state/gb.h"
#include "core/state/ids.h"
#include "creatures/bosses/boss.h"
#include "engine/audio/audio.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/render/line_view.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"
#include "engine/ui/image.h"
#include "playtest/sight.h"
#include "tank/entities/fish.h"
#include "tank/input/food_drop.h"
#include "tank/items/food.h"
#include "tank/items/money.h"

namespace mirt::playtest::tank {

// The header's `extern` declaration gives this external linkage; without it, a const at namespace
// scope would be local to this file.
const char* const kTankScene = CS::SCENE_NAME__GAME;

namespace {

// Limits for judging a look: saturation below `kPale` is grey, brightness above `kBright` is
// glowing, hologram above `kSeeThrough` is ghostly. A value exactly on its limit does not count.
constexpr float kPale = 0.9f;
constexpr float kBright = 1.3f;
constexpr float kSeeThrough = 0.5f;
constexpr float kHearing = 12;  // seconds that a sound is remembered

// In the order of the kinds, from Goldie on.
constexpr Sprite kFishIcons[] = {
    ManagerResource::spriteFishGuppy_Static,        ManagerResource::spriteFishCarnivore_Static,
    ManagerResource::spriteFishUrchinYellow_Static, ManagerResource::spriteFishUrchinRed_Static,
    ManagerResource::spriteFishStarfish_Static,     ManagerResource::spriteFishClam_Static,
    ManagerResource::spriteFishBottle_Static,       ManagerResource::spriteFishJelly_Static,
    ManagerResource::spriteFishMom_Static,          ManagerResource::spriteFishUltravore_Static};

// Follows things by eye: each keeps its number while it stays in view.
class Eye {
 public:
  int Follow(SceneObject& object) {
    auto [entry, isNew] = seen_.try_emplace(&object, object, 0);
    // An address alone does not identify a thing, as a new object may get the memory of a
    // destroyed one. The old handle then no longer gives this object, and the entry is renewed
    // with the next number. Numbers start at 1, which leaves 0 for things without one.
    if (isNew || entry->second.first.Get() != &object) entry->second = {object, ++last_};
    return entry->second.second;
  }

  void Forget() {
    // Only what is gone or doomed is dropped. A fish that swims out of view and back keeps its
    // number, and `last_` is not reset, so numbers are not handed out again.
    std::erase_if(seen_, [](const auto& entry) {
      const Handle<SceneObject>& seen = entry.second.first;
      return !seen || seen->IsDoomed();
    });
  }

 private:
  std::unordered_map<const SceneObject*, std::pair<Handle<SceneObject>, int>> seen_;
  int last_ = 0;
};

// One look at the screen, with what shows found by name as `LookFor` finds it.
class Glance {
 public:
  Glance() : all_(Look()) {
    // The pointers lead into `all_`, so it must not change once this is done.
    for (const Sighting& sighting : all_) byName_[sighting.object->Name()].push_back(&sighting);
  }

  std::vector<const Sighting*> Find(std::string_view path) const {
    const std::size_t slash = path.rfind('/');
    // For a path without a slash, `slash` is npos and `slash + 1` wraps round to 0, so the whole
    // path is taken as the name.
    const auto found = byName_.find(path.substr(slash + 1));
    if (found == byName_.end()) return {};
    std::vector<const Sighting*> matches;
    for (const Sighting* sighting : found->second) {
      if (HasAncestors(*sighting->object, slash == path.npos ? "" : path.substr(0, slash)))
        matches.push_back(sighting);
    }
    return matches;
  }

  bool Shows(std::string_view path) const { return !Find(path).empty(); }

  std::string TextOf(std::string_view path) const {
    const auto found = Find(path);
    // The first match wins. A missing object and one with an empty text give the same result,
    // which the number readers below turn into no value.
    return found.empty() ? std::string() : found.front()->text;
  }

  std::vector<std::string> TextsWithin(const Sighting& outer) const {
    std::vector<std::string> texts;
    for (const Sighting& sighting : all_) {
      if (!sighting.text.empty() && sighting.object->IsWithin(*outer.object))
        texts.push_back(sighting.text);
    }
    return texts;
  }

 private:
  // The names are of ancestors in order, though not necessarily of all of them.
  static bool HasAncestors(const SceneObject& object, std::string_view names) {
    // Climbs from the parent and strikes off the last name whenever it is met. For "Slot4/Face",
    // an ancestor Content is passed over, Face leaves "Slot4", and Slot4 leaves nothing. Reaching
    // the root with names left is a mismatch; no names at all is a match.
    for (const SceneObject* ancestor = object.Parent(); ancestor && !names.empty();
         ancestor = ancestor->Parent()) {
      const std::size_t slash = names.rfind('/');
      if (ancestor->Name() == names.substr(slash + 1))
        names = slash == names.npos ? "" : names.substr(0, slash);
    }
    return names.empty();
  }

  std::vector<Sighting> all_;
  std::map<std::string, std::vector<const Sighting*>, std::less<>> byName_;
};

Eye& TheEye() {
  // Made on first use and kept until the program ends, so ids carry on across looks.
  static Eye eye;
  return eye;
}

bool IsInView(const Entity& entity) {
  const SceneObject& object = entity.Object();
  if (!object.IsActive() || object.IsDoomed()) return false;
  const Vec2 pixel = WorldToScreen().Point(entity.Position());
  const Vec2 screen = ScreenSize();
  // Judges by the position alone, edges included: a creature whose position is just outside is not
  // seen, even if part of it still shows.
  return pixel.x >= 0 && pixel.y >= 0 && pixel.x <= screen.x && pixel.y <= screen.y;
}

std::optional<int> NumberIn(std::string_view text) {
  const auto digit = std::ranges::find_if(text, [](char c) { return c >= '0' && c <= '9'; });
  if (digit == text.end()) return std::nullopt;
  // Reads the first run of digits only, so "x5 of 20" gives 5. A number too large for an int
  // leaves this 0, since `from_chars` does not touch its target on overflow.
  int number = 0;
  std::from_chars(&*digit, text.data() + text.size(), number);
  return number;
}

// "1,000" or "1.000": digits, and whatever sets the thousands apart in the language.
std::optional<int> PriceIn(std::string_view text) {
  std::string digits;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      // Digits are gathered and separators dropped: "1.000" becomes "1000". Bytes with the top bit
      // set are passed over too, as a no-break space in UTF-8 consists of such bytes. Any other
      // ASCII character, as in "MAX", means that the text is no price.
      digits += c;
    } else if (c != ',' && c != '.' && c != ' ' && c != '\'' && (c & 0x80) == 0) {
      return std::nullopt;
    }
  }
  // A label written wholly in non-ASCII letters gets through the loop, but leaves no digits and so
  // is no price either.
  return digits.empty() ? std::nullopt : NumberIn(digits);
}

// "09:40"
std::optional<float> ClockIn(std::string_view text) {
  const std::size_t colon = text.find(':');
  if (colon == text.npos) return std::nullopt;
  const auto minutes = NumberIn(text.substr(0, colon));
  const auto seconds = NumberIn(text.substr(colon + 1));
  if (!minutes || !seconds) return std::nullopt;
  // "09:40" gives 9 * 60 + 40 = 580 seconds. The leading zero does no harm, as `from_chars` reads
  // in base 10 by default.
  return static_cast<float>(*minutes * 60 + *seconds);
}

int IndexOf(Sprite sprite, std::span<const Sprite> sprites) {
  const auto found = std::ranges::find(sprites, sprite);
  // A sprite that is not among them gives 0, the same as the first one.
  return found == sprites.end() ? 0 : static_cast<int>(found - sprites.begin());
}

SlotSeen SeeSlot(const Glance& glance, int index) {
  // The index counts from 0 and the object names from 1: index 3 is "Slot4".
  const std::string name = "Slot" + std::to_string(index + 1);
  SlotSeen slot;
  slot.shows = glance.Shows(name);
  if (!slot.shows) return slot;
  // Read before the return for closed slots, because a closed slot can have a padlock too.
  slot.hasPadlock = glance.Shows(name + "/Face/Guide");
  slot.isOpen = glance.Shows(name + "/Face/Content");
  if (!slot.isOpen) return slot;

  const std::string tag = glance.TextOf(name + "/Face/Content/Tag/Text");
  // The tag fills either the price or the label: "500" sets the price to 500 and leaves the label
  // empty, "MAX" sets the label and leaves the price at 0.
  if (const auto price = PriceIn(tag)) {
    slot.price = *price;
  } else {
    slot.label = tag;
  }
  for (const Sighting* badge : glance.Find(name + "/Face/Content/NextLevel")) {
    // Of several texts in the badge the last decides, and one without digits sets 0.
    for (const std::string& text : glance.TextsWithin(*badge))
      slot.level = NumberIn(text).value_or(0);
  }

  const auto icon = glance.Find(name + "/Face/Content/Icon");
  const ui::Image* image = icon.empty() ? nullptr : icon.front()->object->Get<ui::Image>();
  if (!image) return slot;
  const Sprite sprite = image->GetSprite();
  // The place in `kFishIcons` is the distance from Goldie, so the icon at index 2 gives the kind
  // two after it. The table must keep the order of the enum.
  const auto fish = std::ranges::find(kFishIcons, sprite);
  if (fish != std::end(kFishIcons))
    slot.fish = Offset(E_FishId::Goldie, static_cast<int>(fish - std::begin(kFishIcons)));
  // For these two slots the picture replaces any number from the badge. Food counts from 1, so its
  // first picture gives 1, while the first key picture gives 0.
  if (index == ToInt(E_ButtonToolBarId::Slot4))
    slot.level = IndexOf(sprite, ManagerResource::spritesFood) + 1;
  if (index == ToInt(E_ButtonToolBarId::Slot7))
    slot.level = IndexOf(sprite, ManagerResource::spritesKey);
  return slot;
}

FishSeen SeeFish(Fish& fish) {
  const M_EntitySaved& state = *fish.mEntitySaved;
  // Written in full, since a bare `Look` here names the function that lists the sightings.
  const mirt::Look& look = fish.mRenderer->look;
  return {.id = TheEye().Follow(fish.Object()),
          .kind = fish.fishType,
          .size = fish.fishChildId,
          .place = fish.Position(),
          .isArriving = state.isSpawning,
          .isEating = fish.stateAnimation == E_AnimationState::Eat,
          .isGrey = look.saturation<kPale, .isDead = state.isDead, .isHeld = state.isBeingSwallowed,
                                    .isGlowing = look.brightness>
                        kBright};
}

// The bar's fill against its track, as drawn.
float HealthShown(const Boss& boss) {
  std::vector<const LineView*> stripes;
  for (const SceneObject* bar : boss.Object().Children()) {
    if (bar->Name() != "HealthBar") continue;
    for (const SceneObject* stripe : bar->Children()) {
      if (const auto* line = stripe->Get<LineView>()) stripes.push_back(line);
    }
  }
  // The outline, the rim, the track, what a hit took, the fill and its gloss.
  if (stripes.size() < 5) return 1;
  const auto length = [](const LineView& line) {
    return line.points.back().x - line.points.front().x;
  };
  // Stripe 4 is the fill and stripe 2 the track, so the order of the children matters. A fill 0.5
  // long on a track of 2 gives 0.25. The lower bound keeps a track of no length from dividing by
  // zero.
  return Clamp01(length(*stripes[4]) / std::max(length(*stripes[2]), 0.001f));
}

BossSeen SeeBoss(Boss& boss) {
  const M_EntitySaved& state = *boss.mEntitySaved;
  return {.id = TheEye().Follow(boss.Object()),
          .kind = boss.bossId,
          .place = boss.Position(),
          .health = HealthShown(boss),
          .isArriving = state.isSpawning,
          .isGhostly = boss.mRenderer->look.hologram > kSeeThrough,
          .isSecondAttack = boss.stateAnimation == E_AnimationState::Attack2,
          .isDead = state.isDead};
}

std::optional<float> Heard(Sound sound) {
  std::optional<float> ago;
  for (const PlayedSound& played : PlayedSounds()) {
    // Counted in real time, whereas the view's `time` is game time, so the two must not be
    // subtracted from each other.
    const auto seconds = static_cast<float>(RealTime() - played.time);
    // A later entry for the same sound replaces an earlier one. At exactly `kHearing` seconds a
    // sound is already forgotten.
    if (played.sound == sound && seconds < kHearing) ago = seconds;
  }
  return ago;
}

template <class Seen, class See>
void SeeAll(const EntityList& list, std::vector<Seen>& seen, See see) {
  for (const Handle<Entity>& entity : list) {
    // `see` runs only for what is in view, so nothing gets a number before it has been seen. It
    // may still return nothing to leave a thing out.
    if (entity && IsInView(*entity)) {
      if (auto thing = see(*entity)) seen.push_back(*thing);
    }
  }
}

}  // namespace

TankView SeeTank() {
  // Comes before any `Follow`, so that the entries of things gone since the last look do not pile
  // up.
  TheEye().Forget();
  TankView view{.time = GameTime(),
                .water = {{CS::X_GAME, CS::Y_GAME}, {CS::X_END_GAME, CS::Y_END_GAME}}};
  SeeAll(GB.fishCurrent_All, view.fish,
         [](Entity& entity) { return std::optional(SeeFish(*entity.fishComp)); });
  SeeAll(GB.bossCurrent, view.bosses,
         [](Entity& entity) { return std::optional(SeeBoss(*entity.bossComp)); });
  for (const EntityList* list :
       {&GB.foodsCurrent, &GB.foodsCurrent_Food2, &GB.foodsCurrent_Food3, &GB.foodsCurrent_Food4}) {
    SeeAll(*list, view.pellets, [](Entity& entity) -> std::optional<PelletSeen> {
      const Food& food = *entity.foodComp;
      // Collected food may still be in the list; it is turned away before `Follow`, so it takes no
      // number.
      if (food.mFoodSaved->isCollected) return std::nullopt;
      return PelletSeen{.id = TheEye().Follow(entity.Object()),
                        .quality = food.foodQuality,
                        .place = entity.Position(),
                        .isMelting = food.mFoodSaved->isReachBottom};
    });
  }
  SeeAll(GB.moneyCurrent_All, view.coins, [](Entity& entity) -> std::optional<CoinSeen> {
    const Money& coin = *entity.moneyComp;
    if (coin.mMoneySaved->isCollected) return std::nullopt;
    return CoinSeen{
        .id = TheEye().Follow(entity.Object()), .kind = coin.moneyId, .place = entity.Position()};
  });
  const Glance glance;
  // Shots are found by the name of their object, not through an entity list, and only their ids
  // are kept.
  for (const Sighting* bullet : glance.Find("Bullet"))
    view.bullets.push_back(TheEye().Follow(*bullet->object));

  view.money = PriceIn(glance.TextOf("BarMoneyGreen/Text"));
  view.diamonds = PriceIn(glance.TextOf("BarMoneyYellow/Text"));
  view.score = NumberIn(glance.TextOf("BarScore/Slider/Text"));
  view.clock = ClockIn(glance.TextOf("Canvas/LevelName"));
  // The array's size sets the range, so its seven elements are read from "Slot1" to "Slot7".
  for (int i = 0; i < std::ssize(view.slots); ++i) view.slots[i] = SeeSlot(glance, i);
  view.showsGun = glance.Shows("ButtonGun");
  view.isGunOn = glance.Shows("ButtonGun/Face/On");
  view.showsGunOffer = glance.Shows("ButtonCoins");

  view.toast = glance.TextOf("ToastGameplay/Text");
  // Compares with the text in the current language, anywhere within the toast.
  view.isWarning = !view.toast.empty() &&
                   view.toast.find(ScriptLocalization::aWaning_boss()) != std::string::npos;
  for (const Sighting* guide : glance.Find("GuideGun")) {
    // The texts are a temporary that lives as long as the loop, so they can be moved out.
    for (std::string& text : glance.TextsWithin(*guide)) view.hints.push_back(std::move(text));
  }
  view.warningHeard = Heard(acSound_WarningBoss);
  view.roarHeard = Heard(acSound_MonsterRoar);

  // A single point stands for the whole tank: whatever takes presses in front of the water there
  // makes this false, even if water is free elsewhere.
  view.isPlaying = WhatIsUnder({}).isWater;
  view.showsWin = glance.Shows("StageComplete");
  view.showsLoss = glance.Shows("StageFailed");
  return view;
}

double TankClock() { return GameTime(); }

const SlotSeen& SlotOf(const TankView& view, E_ButtonToolBarId slot) {
  // The enum value is the index and is not checked, so it must be from 0 to 6.
  return view.slots[static_cast<std::size_t>(slot)];
}

Under WhatIsUnder(Vec2 place) {
  const std::vector<SceneObject*> receivers = ReceiversAt(PixelOf(place));
  if (receivers.empty()) return {};
  // Water counts only when it is the first receiver.
  Under under{.isWater = receivers.front()->Get<FoodDrop>() != nullptr};
  for (const SceneObject* object : receivers) {
    // The whole stack is searched for a boss, so `boss` can be set along with `isWater`. With
    // several bosses at the point, the last in the list is given.
    if (const Boss* boss = object->GetAbove<Boss>()) under.boss = boss->bossId;
  }
  return under;
}

// Keeps the y of `WorldToScreen`, unlike the `pixel` of `get tank`, which is turned over.
Vec2 PixelOf(Vec2 place) { return WorldToScreen().Point(place); }

}  // namespace mirt::playtest::tank
