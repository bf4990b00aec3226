/*
 * Builds one leaf of the calendar: the page, its title, rays behind a shell, the reward in the
 * shell, a hidden seal and the amount. The shape of the given place decides between the ordinary
 * and the grand look, and the reward decides between a heap of gems and DNA with or without a pet.
 * The parts that change later are handed to the leaf's component.
 */
#include <algorithm>
#include <span>

#include <fmt/core.h>

#include "core/localization/terms.h"
#include "creatures/pets/pet_display.h"
#include "engine/render/still_picture.h"
#include "kit/kit.h"
#include "screens/daily/day_button.h"
#include "screens/daily/reward.h"
#include "screens/hud/ornaments.h"
#include "screens/menu/scenery.h"
#include "tank/entities/display_copies.h"

namespace mirt {
namespace {

struct Gem {
  Vec2 position;
  float degrees;
  float scale;
};
// From the front to the back: a heap of any size is the first few.
constexpr Gem kHeap[] = {{{0, -12}, 0, 0.72f},   {{-50, -18}, 24, 0.52f}, {{50, -18}, -24, 0.52f},
                         {{-28, 24}, 14, 0.52f}, {{30, 24}, -16, 0.52f},  {{-70, 14}, 38, 0.44f},
                         {{72, 14}, -38, 0.44f}, {{0, 52}, 0, 0.52f},     {{-46, 54}, 26, 0.42f},
                         {{48, 54}, -26, 0.42f}};
// By the kind of gem, from the first.
constexpr int kHeapSizes[] = {1, 3, 5, 7, 10};

void AddHeap(SceneObject& container, E_MoneyId kind) {
  // The first kind has rank 0 and one gem, the third has rank 2 and five. A kind outside the table
  // takes the nearest end instead of reading past it.
  const int rank =
      std::clamp<int>(ToInt(kind) - ToInt(E_MoneyId::Gem1), 0, std::ssize(kHeapSizes) - 1);
  for (const Gem& gem : std::span(kHeap).first(kHeapSizes[rank])) {
    SceneObject& diamond = UtilsMirt::CreateReward_Money(container, gem.scale);
    diamond.SetLocalPosition(gem.position);
    diamond.SetRotation(gem.degrees);
    // Each new gem goes behind those already there, which leaves the first of the heap in front.
    diamond.SetSiblingIndex(0);
  }
}

void AddDna(SceneObject& container, E_PetId pet) {
  // The pet breathes, and the gene floats over it.
  if (pet != E_PetId::None) {
    SceneObject& place = container.AddChild("Pet", ui::Centre(0, 12));
    place.Add<LivePart>();
    UtilsMirt::CreatePetStatic(pet, place, 0.95f);
  }
  auto& dna = kit::Picture(container, "Dna", ui::Centre(88, -26).Sized(84, 84), "items/Dna"_sprite);
  Enliven(dna.Object(), "float");
  dna.Object().Add<LivePart>();
}

}  // namespace

DayButtonScript& BuildDayButton(SceneObject& parent, const Placement& place, int dayNumber,
                                const M_Reward& reward) {
  // The calendar's last leaf is 440 x 598 and so grand; the others, 320 x 296, are wider than
  // high.
  const bool isGrand = place.size.y > place.size.x;
  ui::Image& page = kit::Plate(parent, fmt::format("Day{}", dayNumber), place,
                               isGrand ? "daily/PageGrand"_sprite : "daily/Page"_sprite);
  SceneObject& root = page.Object();
  // Each page holds still as a picture of its own; a due one pulses. The grand page's rays, and a
  // pet's, turn and breathe under what comes after them, which is drawn apart too.
  kit::KeepStillApart(root);
  const bool isSplit = isGrand || IsDna(reward);
  auto& day = root.Add<DayButtonScript>();
  day.imagePage = page;
  kit::Label(root, "Title", ui::TopBand(-50, 60, 62),
             fmt::format("{} {}", ScriptLocalization::Day(), dayNumber), kit::kNumberText);

  SceneObject& water = root.AddChild("Water", ui::Inset(11, 86, 11, 18));
  water.Add<ui::Clip>();
  if (isSplit) water.Add<LivePart>();
  // The square is larger than the leaf's diagonal, so turning rays still reach the corners: 1.5 *
  // 296 = 444 against about 436. The clip on the water cuts off the rest.
  day.goRays = AddRays(water, ui::Centre().Sized(1.5f * place.size.y, 1.5f * place.size.y), kWhite);
  // The grand leaf has its rays from the start. The others get theirs when they fall due.
  day.goRays->SetActive(isGrand);

  SceneObject& display = root.AddChild("Display", ui::Centre(0, isGrand ? 0 : -16));
  display.SetScale(isGrand ? 1.55f : 0.88f);
  if (isSplit) kit::KeepStillApart(display);
  kit::Picture(display, "Shell", ui::Centre(), "daily/Shell"_sprite);
  // Added between the shell and the seal, so that it lies over the one and under the other. It is
  // a container of its own because it floats away alone, while the shell stays.
  day.goContainerReward = display.AddChild("Reward", ui::Centre());
  if (IsDna(reward)) {
    AddDna(*day.goContainerReward, reward.petId);
  } else {
    AddHeap(*day.goContainerReward, reward.moneyId);
  }
  day.goChecked =
      kit::Picture(display, "Checked", ui::Centre(0, -4).Sized(132, 132), "daily/Seal"_sprite)
          .Object();
  // Hidden until `ShowClaimed` turns it on.
  day.goChecked->SetActive(false);

  // Outside the display, so its scale does not touch the amount, which has sizes of its own.
  day.rewardValue =
      kit::Label(root, "Value", ui::BottomBand(isGrand ? 86 : 46, 100, 20),
                 fmt::format("x{}", reward.quantity), kit::kTitleText.Sized(isGrand ? 84 : 48));
  if (isSplit) kit::KeepStillApart(day.rewardValue->Object());
  return day;
}

}  // namespace mirt
