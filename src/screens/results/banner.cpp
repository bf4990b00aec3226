/*
 * Makes and animates the ribbon of a result. `AddBanner` picks the picture and text style for a
 * win or a loss and leaves the ribbon invisible until `AnnounceBanner` scales it up.
 */
#include "screens/results/banner.h"

#include "engine/animation/tween.h"
#include "kit/kit.h"

namespace mirt {
namespace {

constexpr TextStyle kWonText{.size = 104,
                             .color = Color::Rgb(0xfff2a0),
                             .outline = 10,
                             .outlineColor = Color::Rgb(0x6d0d26),
                             .wraps = false};
constexpr TextStyle kLostText{
    .size = 100, .outline = 10, .outlineColor = Color::Rgb(0x1f2058), .wraps = false};

}  // namespace

SceneObject& AddBanner(SceneObject& parent, const Placement& place, bool isWin, std::string word) {
  const Sprite ribbon = isWin ? "hud/BannerWon"_sprite : "hud/BannerLost"_sprite;
  SceneObject& banner = kit::Picture(parent, "Banner", place, ribbon).Object();
  kit::Label(banner, "Text", ui::Centre(0, 8).Sized(700, 170), std::move(word),
             isWin ? kWonText : kLostText);
  banner.SetScale(0);
  return banner;
}

void AnnounceBanner(SceneObject& banner) {
  constexpr float kEach = 0.5f;
  tween::Scale(banner, 1.5f, kEach).Curve(Ease::OutElastic);
  // Starts at 0.8 - 0.5 = 0.3 s, before the first tween's half second is over, and ends at 0.8 s.
  // `kEach` must not exceed `kBannerSeconds`, or the delay would be negative.
  tween::Scale(banner, 1, kEach).Delay(kBannerSeconds - kEach).Curve(Ease::InOutCubic);
}

}  // namespace mirt
