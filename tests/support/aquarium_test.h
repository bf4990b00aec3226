#pragma once

#include "core/persistence/save.h"
#include "core/state/cs_keys.h"
#include "core/state/cs_scenes.h"
#include "core/state/gb.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "playtest/start.h"
#include "support/play_test.h"
#include "tank/entities/fish.h"
#include "tank/entities/spawning.h"
#include "tank/items/food.h"
#include "tank/items/money.h"
#include "tank/rules/run.h"

namespace mirt {

// A running tank, with its fish and items within reach.
class AquariumTest : public PlayTest {
 protected:
  // An adventure level without bosses or pets, whose only fish is the one returned.
  Fish& StartWith(E_FishId id, E_FishChildId size = E_FishChildId::Small) {
    Play("start adventure 2\nwait 1");
    const EntityList others = GB.fishCurrent_All;
    Fish& fish = Add(id, size);
    for (const Entity* other : others) other->fishComp->DestroyManually();
    for (const Entity* pet : std::exchange(GB.petCurrent, {})) pet->Object().Destroy();
    GB.petAdventure.clear();
    return fish;
  }

  Fish& Add(E_FishId id, E_FishChildId size = E_FishChildId::Small, Vec2 position = {}) {
    Fish& fish = *UtilsMirt::AddNewFish(id, {.position = position});
    fish.ChangeChildId(size);
    GetSession().Step(3);
    return fish;
  }

  // Closes the game in the middle of an adventure level, and resumes that run.
  void CloseAndContinue() {
    GetSession().Relaunch();
    Play("until MainMenu");
    playtest::AwaitScene(GetSession(), CS::SCENE_NAME__MAIN_MENU);
    GB.isAvailableGameSaved =
        UtilsMirt::LoadBool(CS::KEYSAVED_IS_AVAILABLE_GAME_SAVED_ADVENTURE, false);
    ASSERT_TRUE(GB.isAvailableGameSaved);
    LoadScene(CS::SCENE_NAME__GAME);
    GetSession().Step(2);
  }

  // How long it took, or else a failure.
  float SecondsUntil(const std::function<bool()>& condition, float atMost = 60) {
    const double start = GameTime();
    EXPECT_TRUE(GetSession().WaitUntil(condition, atMost));
    return static_cast<float>(GameTime() - start);
  }

  // Waits for its hunger, then drops pellets over it until it has eaten one.
  void Feed(Fish& fish, E_FoodQuality quality = E_FoodQuality::One) {
    SecondsUntil([&] { return fish.mEntitySaved->isHungry; });
    SecondsUntil([&] {
      if (!fish.mEntitySaved->isHungry) return true;
      if (GB.foodsCurrent.empty()) UtilsMirt::AddNewFood(quality, fish.Position() + Vec2{0, 1});
      return false;
    });
  }

  // As playtest's commands take a point.
  static std::string Pixel(Vec2 position) {
    const Vec2 pixel = WorldToScreen().Point(position);
    return fmt::format("{} {}", pixel.x, ScreenSize().y - pixel.y);
  }

  void Tap(Vec2 position) { Play("tap " + Pixel(position)); }
  void Wait(float seconds) { GetSession().Wait(seconds); }
};

}  // namespace mirt
