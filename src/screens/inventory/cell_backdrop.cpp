/*
 * Makes the framed picture of a backdrop and the cell that wraps it in a button with a highlight,
 * a lock and a caption. A CellBackdrop only holds handles to those objects, so copies of it all
 * act on the same cell.
 */
#include "screens/inventory/cell_backdrop.h"

#include "core/resources/backdrops.h"
#include "screens/inventory/furnishings.h"

namespace mirt {
namespace {

constexpr Color kLockedShade = Color::Rgb(0x8494b4);

}  // namespace

// Changes the look alone: the button still takes presses, and whoever handles them must check the
// lock.
void CellBackdrop::SetLocked(bool isLocked) const {
  goLock->SetActive(isLocked);
  image->color = isLocked ? kLockedShade : kWhite;
}

ui::Image& AddFramedBackdrop(SceneObject& parent, const Placement& place, int backdrop) {
  SceneObject& whole = parent.AddChild("Seascape", place);
  auto& picture = whole.AddChild("Picture", ui::Fill(11))
                      .Add<ui::Image>(ManagerResource::spritesBackdrop[backdrop], ui::Fit::Cover);
  // Added after the picture, which is inset by 11 on each side, so that the frame covers its
  // edges.
  kit::Plate(whole, "Frame", ui::Fill(), "shop/Frame"_sprite);
  return picture;
}

CellBackdrop AddCellBackdrop(SceneObject& parent, std::string name, const Placement& place,
                             int backdrop, std::string caption, Action onPress) {
  SceneObject& face = kit::BareButton(parent, std::move(name), place.Sized(484, 280))
                          .OnPress(std::move(onPress))
                          .face;
  // The members are initialised in the order written, so the picture is added first, then the
  // highlight, then the lock.
  const CellBackdrop cell{
      .image = AddFramedBackdrop(face, ui::Fill(), backdrop),
      .goHighlight = AddHighlight(face),
      .goLock = kit::Picture(face, "Lock", ui::Centre(0, 10), "icons/Lock"_sprite).Object()};
  kit::Pill(face, "Caption", ui::Bottom(0, 12).Sized(220, 58), std::move(caption));
  cell.SetLocked(false);
  return cell;
}

void HighlightOnly(std::span<const CellBackdrop> cells, int index) {
  // An index outside the list, such as -1, leaves no cell highlighted.
  for (int i = 0; i < std::ssize(cells); ++i) cells[i].goHighlight->SetActive(i == index);
}

}  // namespace mirt
