/*
 * Builds one popup for both uses of the seascapes, with `isModeRush` choosing its size, texts and
 * what a press calls. The cells come out unlocked; the functions that show the popup lock them
 * afterwards, and highlight one for a virtual tank.
 */
#include <fmt/core.h>

#include "core/localization/localize.h"
#include "core/state/cs_progress.h"
#include "engine/text/utf8.h"
#include "screens/inventory/backdrops.h"
#include "screens/inventory/furnishings.h"

namespace mirt {
namespace {

namespace Terms = ScriptLocalization;

// From the middle of the top row of three.
constexpr Vec2 kCellPlaces[CS::QUANTITY_BACKDROP_MAX] = {
    {-510, 0}, {0, 0}, {510, 0}, {-255, -312}, {255, -312}};

}  // namespace

BackdropsVTTank& BuildBackdropsVTTank(SceneObject& parent, bool isModeRush) {
  const auto frame =
      kit::PopupFrame(parent, isModeRush ? "ChooseRushTank" : "BackdropsVTTank",
                      {.size = {1660, isModeRush ? 940 : 800}, .motion = kChooserMotion});
  auto& chooser = frame.root.Add<BackdropsVTTank>();
  chooser.popup = frame.popup;
  const Term title = isModeRush ? Terms::Rush : Terms::Seascape;
  Localize(kit::Title(frame.panel), [title] { return utf8::UpperCase(title()); });
  kit::CloseButton(frame.panel).OnPress(chooser, &BackdropsVTTank::Close);
  // A rush needs two more lines of text, so its frame is 940 high instead of 800 and its cells
  // start lower.
  if (isModeRush) {
    Localize(kit::Label(frame.panel, "Extra", ui::TopBand(-104, 64, 80), {}, kit::kHeadingText),
             Terms::zChoose_a_scene);
    Localize(kit::Label(frame.panel, "Guide", ui::BottomBand(102, 84, 80), {},
                        kit::kSmallText.Sized(36)),
             Terms::zGuide_Rush_mode);
  }

  // Both methods take an index and return nothing, so a single member pointer serves every cell.
  const auto select =
      isModeRush ? &BackdropsVTTank::SelectRushScene : &BackdropsVTTank::SelectBackdrop;
  // Added to each cell's own y: the fourth cell of a rush stands at x -255 and y -292 - 312 =
  // -604.
  const float top = isModeRush ? -292 : -244;
  for (int i = 0; i < CS::QUANTITY_BACKDROP_MAX; ++i) {
    // The index is at once the picture, the cell's place in the list and the value passed on a
    // press, so the cells must be added in this order.
    chooser.scriptCells.push_back(AddCellBackdrop(
        frame.panel, fmt::format("Scene{}", i + 1),
        ui::Top(kCellPlaces[i].x, top + kCellPlaces[i].y), i,
        isModeRush ? fmt::format("{} {}", Terms::Scene(), i + 1) : fmt::format("S{}", i + 1),
        {chooser, [&chooser, select, i] { (chooser.*select)(i); }}));
  }
  return chooser;
}

}  // namespace mirt
