/*
 * Places a name label above a fish, at a height looked up by the fish's variant, kind and growth.
 * BuildNameFish makes the object and its text but leaves `entity` empty, so the caller has to set
 * that before the height is calculated.
 */
#include "tank/entities/name_fish.h"

#include "kit/kit.h"
#include "tank/entities/entity.h"

namespace mirt {
namespace {

using enum E_FishId;

constexpr float kPixelsPerHeight = 76;

struct Height {
  E_FishId id;
  float height;
};

// A costume with a hat has its own; any other variant takes its base kind's.
constexpr Height kHeights[] = {
    {Carnivore_Garfield, 2.65f},
    {Carnivore_Superman, 2.75f},
    {Carnivore_Ladybug, 2.55f},
    {Carnivore_Pirate, 2.15f},
    {Ultravore_Flinstone, 4},
    {Ultravore_Venom, 3.4f},
    {Ultravore_Bee, 3},
    {Ultravore_Landlord, 4.1f},
    {Goldie, 1.69f},
    {Mom, 1.69f},
    {Piranha, 2.12f},
    {Urchin, 1.68f},
    {UrchinRed, 1.68f},
    {Starfish, 2.3f},
    {Clam, 2.5f},
    {Booling, 2.08f},
    {Jelly, 1.55f},  // its origin is its centre, not its belly
    {Terrijaw, 2.73f},
};
constexpr float kLargeGoldieHeight = 2.01f;
constexpr float kKingJellyHeight = 1.75f;

float HeightOver(const Entity& fish, E_FishChildId size) {
  const E_FishId type = fish.fishType;
  // Tested before the table, whose plain Goldie, Mom and Jelly rows would match the grown fish
  // too.
  if ((type == Goldie || type == Mom) && size == E_FishChildId::Large) return kLargeGoldieHeight;
  if (type == Jelly && size == E_FishChildId::King) return kKingJellyHeight;
  for (const auto& [id, height] : kHeights) {
    if (id == fish.fishId || id == type) return height;
  }
  // A fish without a row gets 0, which leaves the text at its anchor.
  return 0;
}

}  // namespace

// A Clam's text is lifted by 2.5 * 76 = 190, a large Goldie's by 2.01 * 76 = 152.76.
void NameFish::CalculateCoordNameFish(E_FishChildId size) {
  const float height = HeightOver(*entity, size) * kPixelsPerHeight;
  textNameFish->Object().GetRect().SetAnchoredPosition({0, height});
}

NameFish& BuildNameFish(SceneObject& panel) {
  SceneObject& object = panel.AddChild("NameFish", ui::Centre());
  auto& tag = object.Add<NameFish>();
  tag.textNameFish = kit::Label(object, "Text", ui::Centre().Sized(360, 44), "",
                                kit::kPictureText.Sized(30).OnOneLine().Plain());
  return tag;
}

}  // namespace mirt
