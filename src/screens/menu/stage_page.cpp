/*
 * Lays out one stage's map in a framed seascape: the pearls of the trail first, then a shell
 * button for each level and a medal for a boss that is first met there. Trail and shells both take
 * their positions from kStops, so moving a stop moves both. AddLevel also hands the parts of each
 * shell to the selector's buttonLevels, through which the selector can reach them later. Which
 * pearls are lit is settled from GB.levelMax while building and isn't refreshed here.
 */
#include "screens/menu/stage_page.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/fx/ambience.h"
#include "core/resources/effects.h"
#include "core/state/cs_levels.h"
#include "core/state/gb.h"
#include "core/state/id_names.h"
#include "core/utils/format.h"
#include "engine/animation/particles.h"
#include "kit/kit.h"
#include "screens/menu/guides.h"
#include "screens/menu/level_selector.h"
#include "screens/menu/scenery.h"

namespace mirt {
namespace {

// To the right along the top, and back along the bottom.
constexpr Vec2 kStops[CS::NUMBER_LEVELS_IN_STAGE] = {{-590, 110}, {-310, 150},  {-30, 105},
                                                     {250, 150},  {540, 115},   {430, -165},
                                                     {120, -190}, {-190, -175}, {-500, -195}};
constexpr int kPearlsPerStretch = 8;
// Half of the 184 that AddLevel gives a shell, so change the two together.
constexpr float kShellRadius = 92;

// On the smooth curve through all the stops, `t` of the way from that one to the next.
Vec2 TrailPoint(int stop, float t) {
  // The curve needs a neighbour on either side of the stretch. At the ends the last stop stands in
  // for the one beyond: for stop 0, a equals b, and for stop 7, d equals c.
  const auto at = [](int i) { return kStops[Clamp(i, 0, CS::NUMBER_LEVELS_IN_STAGE - 1)]; };
  const Vec2 a = at(stop - 1), b = at(stop), c = at(stop + 1), d = at(stop + 2);
  // A Catmull-Rom spline: t = 0 gives b and t = 1 gives c, so stretches join at the stops without
  // a gap.
  return b + 0.5f * t *
                 (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

// Reads the stop after this one too, so `stop` may be at most the last but one.
void AddTrail(SceneObject& map, int stop, bool isWalked) {
  for (int i = 1; i < kPearlsPerStretch; ++i) {
    const Vec2 point = TrailPoint(stop, static_cast<float>(i) / kPearlsPerStretch);
    // Pearls that a shell would cover are left out. Between the first two stops, about 283 apart,
    // only the fourth and fifth of the seven remain.
    if (std::min(Distance(point, kStops[stop]), Distance(point, kStops[stop + 1])) < kShellRadius)
      continue;
    kit::Picture(map, "Pearl", ui::Centre(point.x, point.y).Sized(30, 30),
                 isWalked ? "kit/DotLit"_sprite : "kit/Dot"_sprite);
  }
}

void AddLevel(LevelSelector& selector, SceneObject& map, E_LevelId level, Vec2 stop) {
  const std::string name = UtilsMirt::GetLevelName(level);
  const auto shell =
      kit::BareButton(map, "Level" + name, ui::Centre(stop.x, stop.y).Sized(184, 184))
          .OnPress(selector, [&selector, level] { selector.ActionButtonLevel(level, true); });
  // The slot goes by the level's index among all levels, not by its place on this page, so pages
  // built for different stages fill different slots.
  LevelButton& button = selector.buttonLevels[kAllLevels.IndexOf(level)];
  button.object = shell.object;
  button.focus = shell.face.AddChild("Focus");
  button.focus->SetScale(0.56f);
  button.focus->Add<Particles>(ManagerResource::vfxShine);
  button.image = kit::Picture(shell.face, "Shell", ui::Fill());
  kit::Label(shell.face, "Text", ui::Centre(), name, kit::kTitleText.Sized(50));
  button.stars = kit::StarRow(shell.face, "Stars", ui::Bottom(0, -8).Sized(0, 56));
}

E_LevelId FirstLevelOf(E_BossId boss) {
  for (const auto& [level, data] : CS::DATA_LEVEL) {
    // The first match in the table's order wins, so a boss has its medal at one level even if
    // several list it.
    if (std::ranges::count(data.bossIds_1stTime, boss) > 0) return level;
  }
  return {};
}

void AddBoss(SceneObject& map, E_BossId boss, Vec2 stop) {
  const auto medal = kit::PictureButton(map, fmt::format("ButtonBoss{}", NameOf(boss)),
                                        ui::Centre(stop.x + 122, stop.y + 98).Sized(128, 128),
                                        "selector/BossMedal"_sprite);
  medal.OnPress(medal.object, [boss] { UtilsMirt::ShowPopupInfoBoss(boss); });
  AddCreature(medal.face, "Boss", ui::Centre(0, 2).Sized(100, 94), RigOfBoss(boss), "idle");
}

}  // namespace

SceneObject& BuildStagePage(LevelSelector& selector, SceneObject& parent, int stage) {
  SceneObject& page = parent.AddChild(fmt::format("Stage{}", stage + 1), ui::Fill());
  SceneObject& water = AddFramedSeascape(page, "Map", ui::Centre(0, 28).Sized(1560, 740), stage);
  BuildAmbience(water, {.rays = 0, .bubbles = 8, .motes = 8});

  SceneObject& map = *water.Parent();
  // Stages count from 0: the fourth level of the third stage is 2 * 9 + 3 = 21.
  const auto levelAt = [stage](int i) {
    return kAllLevels[stage * CS::NUMBER_LEVELS_IN_STAGE + i];
  };
  // Nine stops have eight stretches. One is lit when the level at its start lies below levelMax:
  // with levelMax at the stage's fourth level, the first three are lit and lead up to it. The
  // trail is laid before the shells, so that they lie over it.
  for (int i = 0; i + 1 < std::ssize(kStops); ++i) AddTrail(map, i, levelAt(i) < GB.levelMax);
  for (int i = 0; i < std::ssize(kStops); ++i) {
    AddLevel(selector, map, levelAt(i), kStops[i]);
    for (const E_BossId boss : kAllBosses) {
      if (FirstLevelOf(boss) == levelAt(i)) AddBoss(map, boss, kStops[i]);
    }
  }
  return page;
}

}  // namespace mirt
