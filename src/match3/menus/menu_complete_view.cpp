/*
 * Builds the popup of a won level and connects its parts to a MenuComplete component on the root.
 * The stars and the button row start out inactive, and the component switches them on as the
 * celebration goes along. It uses its handles without checking them, so this builder has to fill
 * each one.
 */
#include "core/localization/terms.h"
#include "core/resources/effects.h"
#include "core/services/leaderboards.h"
#include "core/state/cs_analytics.h"
#include "engine/animation/particles.h"
#include "engine/animation/rig.h"
#include "match3/hud/mascot.h"
#include "match3/menus/frame.h"
#include "match3/menus/menu_complete.h"
#include "match3/play/level_manager.h"
#include "match3/scene/flow.h"
#include "screens/popups/popup_reward_gems.h"
#include "screens/results/banner.h"
#include "screens/results/share_bar.h"

namespace mirt::match3 {
namespace {

struct StarPlace {
  Vec2 at;
  float size;
  float tilt;
};

// The outer two mirror each other in position and tilt, while the middle one is larger and higher.
// The order, left to right, is also that in which the stars light up.
constexpr StarPlace kStars[] = {{{-220, -20}, 190, 14}, {{0, 10}, 230, 0}, {{220, -20}, 190, -14}};

void AddStars(MenuComplete& menu, SceneObject& panel) {
  SceneObject& row = panel.AddChild("STARS", ui::Top(0, -210));
  // The names count from 1 and the index from 0: Star1 goes into stars[0]. The table must not have
  // more entries than that array.
  for (std::size_t i = 0; const auto& [at, size, tilt] : kStars) {
    SceneObject& socket = kit::Picture(row, "Socket", ui::Centre(at.x, at.y).Sized(size, size),
                                       "hud/StarSocket"_sprite)
                              .Object();
    socket.SetRotation(tilt);
    SceneObject& star =
        kit::Picture(socket, "Star" + std::to_string(i + 1), ui::Fill(), "hud/Star"_sprite)
            .Object();
    star.SetActive(false);
    // As a child of the inactive star, the burst waits until ShowStars activates it.
    star.AddChild("Burst", ui::Centre()).Add<Particles>(ManagerResource::vfxStarBurst);
    menu.stars[i++] = star;
  }
}

void AddButtons(MenuComplete& menu, SceneObject& panel) {
  SceneObject& row = kit::Row(panel, "Buttons", ui::BottomBand(116, 124), 36);
  menu.goButtons = row;
  row.SetActive(false);

  kit::RoundButton(row, "ButtonLeaderboard", {}, "icons/Leaderboard"_sprite).OnPress([] {
    UtilsMirt::ShowLeaderBoard(LeaderboardId());
  });
  kit::GreenButton(row, "ButtonNext", ui::Centre().Sized(400, 120), ScriptLocalization::Continue())
      .OnPress(menu, &MenuComplete::Next)
      .OnBackKey();

  auto& share = row.Add<ShareBar>();
  // The share text is put together now and stored, so it names the level that is current while the
  // popup is being built.
  share.texts = {.analyticEvent = CS::ANALYTIC_EVENT_MATCH3_BUTTON_WIN, .sheet = ShareText()};
  kit::RoundButton(row, "ButtonShare", {}, kit::Glyph::Share)
      .OnPress(share, &ShareBar::ActionButtonShare);
}

}  // namespace

MenuComplete& BuildMenuComplete(SceneObject& parent) {
  const auto frame =
      kit::PopupFrame(parent, "MenuComplete", {.size = {920, 840}, .motion = kMenuMotion});
  auto& menu = frame.root.Add<MenuComplete>();
  menu.popup = frame.popup;
  frame.dim.Object()
      .AddChild("Fireworks", ui::Centre())
      .Add<Particles>(ManagerResource::vfxFireworks);
  AddPurse(frame);

  SceneObject& panel = frame.panel;
  panel.GetRect().SetAnchoredPosition({0, -70});
  AnnounceBanner(AddBanner(panel, ui::Top(0, 30), true, ScriptLocalization::VICTORY()));
  AddMascot(panel, ui::BottomLeft(-200, 20), 1, "win");
  AddStars(menu, panel);

  SceneObject& tray = kit::Inset(panel, "Tray", ui::TopBand(-420, 150, 150));
  kit::Pill(tray, "Level", ui::Top(0, 0).Sized(300, 60), LevelTitle());
  // Starts with the "0" that CountScore shows first, so nothing jumps when the count begins.
  menu.textScore =
      kit::Label(tray, "Score", ui::Inset(20, 34, 20, 8), "0", kit::kHeadingText.Sized(84));
  // No amount is given here: it arrives with Award, when the component pays.
  menu.popupRewardGems = BuildPopupRewardGems(panel, ui::Bottom(0, 265));
  AddButtons(menu, panel);
  return menu;
}

}  // namespace mirt::match3
