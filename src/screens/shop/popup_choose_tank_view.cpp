/*
 * Builds the tank question: a title with the name of the fish, a row with a tile for each Zen tank
 * the player has, and an OK button. The record goes into the chooser before the tiles are made,
 * because AddTank reads it from there. Tiles are added in tank order, so the index in scriptCells
 * is the tank's number.
 */
#include "core/localization/localize.h"
#include "core/state/creature_records.h"
#include "core/state/gb.h"
#include "screens/inventory/furnishings.h"
#include "screens/shop/popup_choose_tank.h"

namespace mirt {
namespace {

namespace Terms = ScriptLocalization;

// The frame plays no entrance because OnStart scales the panel up itself.
constexpr kit::PopupMotion kMotion{.entrance = kit::Entrance::None, .panelOut = 0.5f};
constexpr float kCellPitch = 510;
constexpr float kFullAlpha = 100 / 255.0f;

CellBackdrop AddTank(PopupChooseVTTank& chooser, SceneObject& row, int tank) {
  const CellBackdrop cell = AddCellBackdrop(
      row, "Tank" + std::to_string(tank + 1), {}, GB.vtTanks[tank].idBackdrop, NameOfZenTank(tank),
      {chooser, [&chooser, tank] { chooser.SelectTank(tank); }});
  SceneObject& picture = cell.image->Object();
  // A full tank is dimmed and labelled but can still be selected; ActionButtonOK turns it down.
  if (zen_fish::IsTankFull(tank, chooser.newcomer)) {
    cell.image->color.a = kFullAlpha;
    kit::Pill(picture, "Full", ui::Centre().Sized(220, 70), Terms::Full(), kit::Tone::Red);
  } else {
    // The fish tries out its new home, for as long as that is the chosen one.
    AddFishPreview(*cell.goHighlight, chooser.newcomer->fishId, {200, 140});
  }
  return cell;
}

}  // namespace

PopupChooseVTTank& BuildPopupChooseVTTank(SceneObject& parent, const zen_fish::Record& newcomer) {
  // Grows with the number of tanks: two give 510 * 2 + 130 = 1150.
  const float width = kCellPitch * static_cast<float>(GB.QUANTITY_VT_TANK) + 130;
  const auto frame =
      kit::PopupFrame(parent, "PopupChooseVTTank", {.size = {width, 690}, .motion = kMotion});
  auto& chooser = frame.root.Add<PopupChooseVTTank>();
  chooser.popup = frame.popup;
  chooser.goContent = frame.panel;
  chooser.newcomer = newcomer;
  kit::Title(frame.panel, newcomer->nameCustom);
  Localize(kit::Label(frame.panel, "Guide", ui::TopBand(-114, 70, 70), {}, kit::kHeadingText),
           Terms::zChoose_scene_for_fish);

  SceneObject& row = kit::Row(frame.panel, "Tanks", ui::TopBand(-310, 280), 26);
  for (int tank = 0; tank < GB.QUANTITY_VT_TANK; ++tank)
    chooser.scriptCells.push_back(AddTank(chooser, row, tank));
  Localize(kit::GreenButton(frame.panel, "ButtonOk", ui::Bottom(0, 122)), Terms::OK)
      .OnPress(chooser, &PopupChooseVTTank::ActionButtonOK);
  return chooser;
}

}  // namespace mirt
