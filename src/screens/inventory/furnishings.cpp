#include "screens/inventory/furnishings.h"

#include <algorithm>

#include "core/fx/ambience.h"
#include "core/localization/localize.h"
#include "screens/hud/bar_money.h"
#include "screens/hud/ornaments.h"
#include "tank/entities/display_copies.h"

namespace mirt {
namespace {

constexpr int kCabinetSide = 5;
constexpr float kCellGap = 10;
constexpr float kBodyWidth = 1872;
constexpr float kCardWidth = 690;

}  // namespace

InventoryFrame BuildInventoryFrame(SceneObject& parent, std::string name, Term title) {
  const auto frame =
      kit::PopupFrame(parent, std::move(name), {.isBare = true, .motion = kit::kScreenMotion});
  kit::Backdrop(frame.dim.Object(), "shopback/Grotto"_sprite);
  BuildAmbience(frame.dim.Object(), {.rays = 0});

  SceneObject& body = frame.panel.AddChild("Body", {.anchorMin = {0.5f, 0},
                                                    .anchorMax = {0.5f, 1},
                                                    .position = {0, -66},
                                                    .size = {kBodyWidth, -160}});
  SceneObject& cabinet = kit::Panel(body, "Cabinet", ui::Inset(0, 0, kCardWidth + 4, 0));
  SceneObject& side = body.AddChild("Side", ui::Inset(kBodyWidth - kCardWidth, 0, 0, 0));
  SceneObject& card = kit::Panel(side, "Detail", ui::Fill());

  Localize(kit::Ribbon(frame.panel, "Title", ui::Top(0, -82).Sized(860, 140)), title);
  BuildBarMoneyYellow(frame.panel, ui::TopRight(-200, -76)).HideButton();
  return {frame.root, frame.popup, kit::BackButton(frame.panel), cabinet, side, card};
}

Placement CabinetPlace(int index) {
  const Vec2 corner(index % kCabinetSide, kCabinetSide - 1 - index / kCabinetSide);
  constexpr float kShare = 1.0f / kCabinetSide;
  return {.anchorMin = corner * kShare,
          .anchorMax = (corner + Vec2(1)) * kShare,
          .size = Vec2(-kCellGap)};
}

Showcase AddShowcase(SceneObject& card, float height) {
  constexpr float kMargin = 46;
  const Placement place = ui::TopBand(-kMargin - height / 2, height, kMargin);
  SceneObject& window = kit::Plate(card, "Showcase", place, kNicheBlue).Object();
  SceneObject& water = window.AddChild("Water", ui::Fill(12));
  water.Add<ui::Clip>();
  AddRays(water, ui::Centre().Sized(680, 680), kWhite.WithAlpha(0.4f));
  kit::Picture(window, "Reef", ui::Bottom(0, 6).Pivoted(0.5f, 0), "shop/Reef"_sprite);
  SceneObject& stage = window.AddChild("Stage", ui::Centre(0, -10));
  Text& name =
      kit::Label(window, "Name", ui::TopBand(-42, 64, 28), {}, kit::kTitleText.Sized(48).Plain());
  return {window, stage, name};
}

SceneObject& AddHighlight(SceneObject& parent) {
  SceneObject& frame = kit::Plate(parent, "Highlight", ui::Fill(-8), "shop/Chosen"_sprite).Object();
  kit::Picture(frame, "Tick", ui::TopRight(-26, -26), "shop/Tick"_sprite);
  frame.SetActive(false);
  return frame;
}

void AddFishPreview(SceneObject& parent, E_FishId fishId, Vec2 room) {
  SceneObject* fish = UtilsMirt::AddNewFishStatic(fishId, parent, false);
  if (!fish) return;
  const Box bounds = fish->GetBelow<Drawable>()->Bounds();
  const float scale = std::min(room.x / bounds.Size().x, room.y / bounds.Size().y);
  fish->SetScale(scale);
  fish->GetRect().SetAnchoredPosition(bounds.Centre() * -scale);
}

}  // namespace mirt
