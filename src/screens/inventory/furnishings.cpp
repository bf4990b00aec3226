/*
 * Builds the parts that the inventory screens have in common: the frame with its cabinet and card,
 * the grid of cell places, the lit showcase, the highlight and the fish preview.
 * BuildInventoryFrame comes first, and its card then goes to FurnishCard, which hands back the
 * stage and the texts for a screen to fill. Nothing is kept here between calls, so the callers
 * hold on to what they are given.
 */
#include "screens/inventory/furnishings.h"

#include <algorithm>

#include "core/fx/ambience.h"
#include "core/localization/localize.h"
#include "engine/animation/rig.h"
#include "engine/assets/sprite_data.h"
#include "engine/text/utf8.h"
#include "screens/hud/bar_money.h"
#include "screens/hud/ornaments.h"
#include "tank/entities/display_copies.h"

namespace mirt {
namespace {

constexpr int kCabinetSide = 5;
constexpr float kCellGap = 10;
constexpr float kBodyWidth = 1872;
constexpr float kCardWidth = 690;
constexpr float kShowcaseShare = 0.31f;  // of the card, which is taller on a squarer screen

}  // namespace

// The body is 1872 wide: the cabinet runs from 0 to 1178 and the side column from 1182 to 1872,
// which leaves a gap of 4.
InventoryFrame BuildInventoryFrame(SceneObject& parent, std::string name, Term title) {
  const auto frame =
      kit::PopupFrame(parent, std::move(name), {.isBare = true, .motion = kit::kScreenMotion});
  AddGrotto(frame.dim.Object());

  // Anchored to the top and the bottom, so that the height follows the panel, less 160, while the
  // width stays fixed.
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

// Counts from the top left, row by row, while anchors count upwards. Index 7 is column 2 and row 3
// from below, so its anchors run from (0.4, 0.6) to (0.6, 0.8). An index of 25 would give row -1,
// below the parent.
Placement CabinetPlace(int index) {
  const Vec2 corner(index % kCabinetSide, kCabinetSide - 1 - index / kCabinetSide);
  constexpr float kShare = 1.0f / kCabinetSide;
  return {.anchorMin = corner * kShare,
          .anchorMax = (corner + Vec2(1)) * kShare,
          .size = Vec2(-kCellGap)};
}

InventoryCard FurnishCard(SceneObject& card) {
  constexpr float kMargin = 46;
  // Measured now, so a card that is resized afterwards keeps a showcase of this height.
  const float height = card.GetRect().Size().y * kShowcaseShare;
  SceneObject& showcase =
      AddLitNiche(card, ui::TopBand(-kMargin - height / 2, height, kMargin), kNicheBlue);
  kit::Picture(showcase, "Reef", ui::Bottom(0, 6).Pivoted(0.5f, 0), "shop/Reef"_sprite);
  SceneObject& stage = showcase.AddChild("Stage", ui::Inset(0, 70, 0, 44));
  Text& name = kit::Label(showcase, "Name", ui::TopBand(-42, 64, 28), "---",
                          kit::kTitleText.Sized(48).Plain());
  Text& description =
      kit::ScrollText(card, "Description", ui::Inset(50, height + 66, 50, 156),
                      kit::kPanelText.Sized(32).Aligned(Align::Left, VerticalAlign::Top));
  description.SetText("---");
  return {showcase, stage, name, description};
}

void AddGrotto(SceneObject& parent) {
  kit::StillBackdrop(parent, "shopback/Grotto"_sprite);
  BuildAmbience(parent, {.rays = 0});
}

SceneObject& AddLitNiche(SceneObject& parent, const Placement& place, Sprite niche) {
  SceneObject& window = kit::Plate(parent, "Niche", place, niche).Object();
  SceneObject& water = window.AddChild("Water", ui::Fill(12));
  water.Add<ui::Clip>();
  // The beams fill a square as wide as the window's diagonal, so its corners stay covered at every
  // angle: a window of 300 x 400 needs 500.
  const float reach = Length(window.GetRect().Size());
  AddRays(water, ui::Centre().Sized(reach, reach), kWhite.WithAlpha(0.4f));
  return window;
}

void AddEmblem(SceneObject& parent, const Placement& place, const Emblem& emblem) {
  SceneObject& picture = kit::Picture(parent, "Emblem", place, emblem.picture).Object();
  kit::Picture(picture, "Mark", ui::TopRight(-2, -22).Sized(52, 52), emblem.mark);
}

SceneObject& AddHighlight(SceneObject& parent) {
  SceneObject& frame = kit::Plate(parent, "Highlight", ui::Fill(-8), "shop/Chosen"_sprite).Object();
  kit::Picture(frame, "Tick", ui::TopRight(-26, -26), "shop/Tick"_sprite);
  frame.SetActive(false);
  return frame;
}

// Tries the whole text first, then drops one UTF-8 character at a time: "Goldfish", "Goldfis…",
// "Goldfi…". It stops at a lone ellipsis at the latest, even if that overflows too.
void SetTextCutToFit(Text& label, std::string text) {
  label.SetText(text);
  while (label.Overflows() && !text.empty()) {
    text = utf8::WithoutLastCharacter(text);
    label.SetText(text + "…");
  }
}

void AddFishPreview(SceneObject& parent, E_FishId fishId, Vec2 room) {
  SceneObject* fish = UtilsMirt::AddNewFishStatic(fishId, parent, false);
  if (!fish) return;
  // A soft body's own bounds are those of its wildest wobble.
  const Rig* rig = fish->Get<Rig>();
  const Box bounds =
      rig ? rig->RestBounds() : Box::Around({}, SpriteSize("items/JellyBody"_sprite));
  // The tighter side decides: bounds of 200 x 100 in a room of 340 x 300 give min(1.7, 3) = 1.7.
  const float scale = std::min(room.x / bounds.Size().x, room.y / bounds.Size().y);
  fish->SetScale(scale);
  // The bounds need not lie around the fish's origin, so their scaled centre is moved back onto
  // the parent's. A centre at x = 20 and a scale of 1.7 shift the fish by -34.
  fish->GetRect().SetAnchoredPosition(bounds.Centre() * -scale);
}

}  // namespace mirt
