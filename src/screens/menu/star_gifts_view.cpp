/*
 * Builds the bar of a stage's stars with its gift marks, and the reward that flies out of an
 * opened gift. BuildStarGifts adds the component first, then AddGift fills one slot of its gifts
 * for each index and sends presses to ActionButtonGift. Progress, glow and which buttons show
 * depend on the stage and are left to ShowStage.
 */
#include <fmt/core.h>

#include "core/resources/effects.h"
#include "engine/animation/particles.h"
#include "kit/kit.h"
#include "screens/menu/scenery.h"
#include "screens/menu/star_gifts.h"

namespace mirt {
namespace {

constexpr float kWidth = 900;

SceneObject& AddShine(SceneObject& parent, float scale) {
  SceneObject& shine = parent.AddChild("Glow");
  shine.SetScale(scale);
  shine.Add<Particles>(ManagerResource::vfxShine);
  return shine;
}

void AddGift(StarGifts& bar, int index) {
  const int stars = (index + 1) * StarGifts::kPartStars;
  // A mark stands at its share of the bar's width, less 12: 9, 18 and 27 stars give 288, 588 and
  // 888.
  SceneObject& mark = bar.Object().AddChild(
      "CheckPoint", ui::Left(kWidth * static_cast<float>(stars) / StarGifts::kMaxStars - 12, 0));
  // What is left to see once the gift has been taken.
  auto& done = kit::Picture(mark, "Done", ui::Centre(0, 4).Sized(72, 72), "kit/RoundGreen"_sprite);
  kit::Picture(done.Object(), "Check", ui::Centre(0, 3).Sized(48, 48), kit::Glyph::Check);

  // Larger than the mark beneath (132 against 72), it hides the check until ShowStage switches the
  // button off.
  const auto button = kit::BareButton(mark, fmt::format("ButtonGift{}", index + 1),
                                      ui::Centre(0, 22).Sized(132, 132))
                          .OnPress(bar, [&bar, index] { bar.ActionButtonGift(index); });
  // The glow is made before the icon, so it lies behind it.
  bar.gifts[index] = {.button = button.object, .glow = AddShine(button.face, 0.46f)};
  bar.gifts[index].image = kit::Picture(button.face, "Icon", ui::Fill());
  kit::Pill(mark, "Stars", ui::Centre(0, -56).Sized(76, 46), std::to_string(stars));
}

}  // namespace

StarGifts& BuildStarGifts(SceneObject& parent, const Placement& place) {
  // Whatever size the caller's place has is replaced, because the marks are worked out from
  // kWidth.
  SceneObject& root = parent.AddChild("StarGifts", place.Sized(kWidth, 56));
  auto& bar = root.Add<StarGifts>();
  bar.sliderTotalStars =
      kit::ProgressBar(root, "TotalStars", ui::Centre().Sized(kWidth, 56), kit::Tone::Orange);
  kit::Picture(root, "Star", ui::Left(-8, 6).Sized(112, 112), "icons/Star"_sprite);
  for (int index = 0; index < std::ssize(bar.gifts); ++index) AddGift(bar, index);
  return bar;
}

SceneObject& BuildRewardForStars(SceneObject& parent, int quantity) {
  SceneObject& reward = parent.AddChild("RewardForStars");
  // FlyToBar fades the reward through this group, so it has to sit on the root that is returned.
  reward.Add<ui::Group>();
  AddShine(reward, 0.9f);
  kit::Picture(reward, "Diamonds", ui::Centre(0, 20).Sized(210, 210), "items/Diamond"_sprite);
  kit::Label(reward, "Quantity", ui::Centre(0, -116), std::to_string(quantity),
             kit::kTitleText.Sized(84));
  return reward;
}

}  // namespace mirt
