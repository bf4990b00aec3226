/*
 * Builds the pictures of creatures and diamonds that screens show. `AddNewFishStatic` takes a
 * fish's template, places and scales it by its base kind, adds either a special display or a
 * resting rig, and then lets `InitEffects` set the look of a variant.
 */
#include "tank/entities/display_copies.h"

#include "core/state/cs_fish.h"
#include "core/state/ids.h"
#include "engine/animation/rig.h"
#include "kit/kit.h"
#include "tank/entities/fish_template.h"

namespace mirt::UtilsMirt {
namespace {

using enum E_FishId;

// Offsets and scale for one kind of fish. A case in `FramingOf` names only what differs, and the
// rest keeps these defaults: Goldie moves to -13 in the inventory but stays at 20 elsewhere, at
// scale 0.5.
struct Framing {
  Vec2 inInventory{0, -4};
  Vec2 elsewhere{0, 20};
  float scale = 0.5f;
};

Framing FramingOf(E_FishId type) {
  switch (type) {
    case Goldie:
      return {.inInventory = {0, -13}};
    case Starfish:
      return {.elsewhere = {0, 25}};
    case Booling:
      return {.inInventory = {0, -10}};
    case Jelly:
      return {.elsewhere = {0, 25}, .scale = 0.9f};
    case Terrijaw:
      return {.inInventory = {40, -10}};
    default:
      return {};
  }
}

// One look setting of one variant. `property` points to the member of `Look` to write, so a single
// loop can serve shimmer, frost and hue alike.
struct Skin {
  E_FishId id;
  float Look::* property;
  float value = 1;
};

// clang-format off
constexpr Skin kSkins[] = {
    {Guppy_Hologram, &Look::hologram},           {Guppy_Rainbow, &Look::rainbow},
    {Guppy_Frozen, &Look::frozen},               {Guppy_Colorful, &Look::hueShift},
    {Guppy_Color1, &Look::hue, -0.87f},          {Guppy_Color2, &Look::hue, -0.579f},
    {Guppy_Color3, &Look::hue, -0.123f},         {Guppy_Color4, &Look::hue, -0.263f},
    {Guppy_Color5, &Look::camouflage},
    {Carnivore_Hologram, &Look::hologram},       {Carnivore_Rainbow, &Look::rainbow},
    {Carnivore_Frozen, &Look::frozen},           {Carnivore_Colorful, &Look::hueShift},
    {Ultravore_Hologram, &Look::hologram},       {Ultravore_Rainbow, &Look::rainbow, 0.5f},
    {Ultravore_Frozen, &Look::frozen, 0.5f},     {Ultravore_Colorful, &Look::hueShift},
    {Starfish_Hologram, &Look::hologram},        {Starfish_Rainbow, &Look::rainbow},
    {Starfish_Frozen, &Look::frozen},            {Starfish_Colorful, &Look::hueShift},
    {Bottle_Hologram, &Look::hologram},          {Bottle_Rainbow, &Look::rainbow, 0.55f},
    {Bottle_Frozen, &Look::frozen},              {Bottle_Colorful, &Look::hueShift},
    {Clam_Hologram, &Look::hologram},            {Clam_Rainbow, &Look::rainbow},
    {Clam_Frozen, &Look::frozen},                {Clam_Colorful, &Look::hueShift},
    {Jelly_Hologram, &Look::hologram},           {Jelly_Rainbow, &Look::rainbow},
    {Jelly_Frozen, &Look::frozen},               {Jelly_Colorful, &Look::hueShift},
};
// clang-format on

// Screens open over a paused tank.
Drawable& AddRestingRig(SceneObject& object, const FishTemplate& fish) {
  Rig& rig = object.Add<Rig>(fish.rig, fish.restingClip);
  // Runs on real time, so that the clip keeps playing while the game is paused.
  rig.clock = Clock::Real;
  return rig;
}

}  // namespace

SceneObject* AddNewFishStatic(E_FishId fishId, SceneObject& parent, bool isInventory,
                              float ratioScale) {
  const FishTemplate fish = TemplateOfFish(fishId);
  // Must come before the lookup in `CS::DATA_FISH` below, whose result is used without a check.
  if (!fish.build) return nullptr;
  // Framing goes by the base kind, so all variants of a fish sit alike.
  const Framing framing = FramingOf(CS::DATA_FISH.At(fishId)->fishType);
  const Vec2 place = isInventory ? framing.inInventory : framing.elsewhere;
  SceneObject& object = parent.AddChild("RigObject", ui::Centre(place.x, place.y));
  // The caller's ratio multiplies the kind's own scale: at 0.8 most fish end at 0.4, and Jelly at
  // 0.9 * 0.8 = 0.72.
  object.SetScale(framing.scale * ratioScale);
  Drawable& picture = fish.buildDisplay ? fish.buildDisplay(object) : AddRestingRig(object, fish);
  InitEffects(fishId, picture.look);
  return &object;
}

SceneObject& CreateReward_Money(SceneObject& parent, float scale) {
  SceneObject& object =
      kit::Picture(parent, "MoneyUI", ui::Centre(), "items/Diamond"_sprite).Object();
  object.SetScale(scale);
  return object;
}

void InitEffects(E_FishId fishId, Look& look) {
  // An identifier without a row leaves the look as it was. The loop doesn't stop at a match, so a
  // variant could have several rows.
  for (const auto& [id, property, value] : kSkins) {
    if (id == fishId) look.*property = value;
  }
}

}  // namespace mirt::UtilsMirt
