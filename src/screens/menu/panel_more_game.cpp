/*
 * Builds the panel of links to other games and slides it in and out. The builder adds a button for
 * a link that the platform can open and switches the whole panel off when there is none. A press
 * goes through ActionButtonGame, which looks the link up again by its index.
 */
#include "screens/menu/panel_more_game.h"

#include <fmt/core.h>

#include "core/localization/localize.h"
#include "engine/animation/tween.h"
#include "kit/kit.h"
#include "platform/links.h"
#include "platform/platform.h"
#include "platform/settings.h"

namespace mirt {
namespace {

constexpr float kShowSeconds = 0.4f;
constexpr float kHideSeconds = 0.3f;
// The number of tones is also the largest number of games shown; links beyond it get no button.
constexpr kit::Tone kTones[] = {kit::Tone::Green, kit::Tone::Orange, kit::Tone::Blue};

// Gives an empty view for an index past the list, so the builder can go through all the tones even
// when fewer links are set.
std::string_view LinkOfGame(int index) {
  const auto& links = platform::Services().GetSettings().otherGameLinks;
  return index < std::ssize(links) ? links[index] : std::string_view();
}

}  // namespace

void PanelMoreGame::OnStart() {
  // Jumps below its place first, so that the tween has a way to rise. The target {} is the glass's
  // resting position, as it fills the root.
  rtParent->GetRect().SetAnchoredPosition({0, -Y_HIDDEN});
  tween::MoveAnchored(*rtParent, {}, kShowSeconds).Curve(Ease::OutBack).InRealTime();
}

void PanelMoreGame::Hide() {
  // Moves the glass away but leaves the panel active.
  tween::MoveAnchored(*rtParent, {0, -Y_HIDDEN}, kHideSeconds).Curve(Ease::InBack).InRealTime();
}

void PanelMoreGame::ActionButtonGame(int index) {
  platform::Services().GetLinks().Open(LinkOfGame(index));
}

PanelMoreGame& BuildPanelMoreGame(SceneObject& parent, const Placement& place) {
  SceneObject& root = parent.AddChild("PanelMoreGame", place.Sized(760, 130));
  auto& panel = root.Add<PanelMoreGame>();
  // The glass is what slides. The root keeps the place it was given, so the tweens need not know
  // that place.
  panel.rtParent = kit::Glass(root, "Glass", ui::Fill());
  Localize(
      kit::Label(*panel.rtParent, "Title", ui::Left(190).Sized(330, 110), {}, kit::kPictureText),
      Term{"menu_more_games"});
  SceneObject& row = kit::Row(*panel.rtParent, "Games", ui::Right(-200).Sized(370, 110), 16);
  for (int index = 0; index < std::ssize(kTones); ++index) {
    // A skipped game leaves its number and tone unused. If just the second link can be opened, the
    // row holds ButtonGame2 alone, in orange, and it opens index 1.
    if (!platform::CanOpen(LinkOfGame(index))) continue;
    kit::SquareButton(row, fmt::format("ButtonGame{}", index + 1), ui::Centre().Sized(104, 104),
                      "icons/MoreGames"_sprite, kTones[index])
        .OnPress(panel, [&panel, index] { panel.ActionButtonGame(index); });
  }
  root.SetActive(row.ChildCount() > 0);
  return panel;
}

}  // namespace mirt
