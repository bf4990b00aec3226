/*
 * Builds the canvas, card, icon and label of the saving banner, and hands them to the `SaveWatch`
 * that controls them.
 */
#include "core/startup/save_watch.h"
#include "kit/kit.h"

namespace mirt {
namespace {

constexpr Sorting kAboveEverything{.layer = 2000};

}  // namespace

SaveWatch& BuildSaveWatch(SceneObject& parent) {
  SceneObject& canvas = kit::Screen(parent, "SaveWatch", kAboveEverything);
  // The group covers the whole canvas, so presses pass through the banner to the screen beneath
  // it.
  canvas.Add<ui::Group>().takesPointer = false;
  auto& watch = canvas.Add<SaveWatch>();
  SceneObject& card = kit::Card(canvas, "SaveBanner", ui::Bottom(0, 76).Sized(1500, 116));
  watch.banner = card;
  watch.iconWarning =
      kit::Picture(card, "Warning", ui::Left(72, 4).Sized(84, 84), "icons/Warning"_sprite).Object();
  watch.textNews =
      kit::Label(card, "TextSaveNews", ui::Inset(130, 8, 130, 14), {}, kit::kPanelText.Sized(36));
  return watch;
}

}  // namespace mirt
