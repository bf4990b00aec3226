/*
 * Builds the fish inventory's objects and redraws the parts that depend on the tank.
 * BuildInventoryFish makes the frame, the card and the buttons once and stores their handles in
 * the component, but leaves the cabinet empty until Init calls AddCells. AddCells and ShowPreview
 * clear their container before they fill it, so both can run again after each change.
 */
#include <algorithm>

#include "core/localization/localize.h"
#include "core/state/creature_records.h"
#include "core/state/cs_progress.h"
#include "core/state/gb.h"
#include "screens/hud/ornaments.h"
#include "screens/inventory/furnishings.h"
#include "screens/inventory/inventory_fish.h"

namespace mirt {
namespace {

namespace Terms = ScriptLocalization;

constexpr float kMargin = 44;
// The strip below the card that is kept free for the button that shows or hides all.
constexpr float kAllButtonHeight = 130;

CellFishVTTank AddCellFish(InventoryFishVTTank& inventory, const zen_fish::Record& fish,
                           int index) {
  SceneObject& face =
      kit::BareButton(*inventory.content, "Fish" + std::to_string(index + 1), CabinetPlace(index))
          .OnPress(inventory, [&inventory, fish] { inventory.SelectFish(fish); })
          .face;
  face.Add<ui::Image>(kNicheBlue);
  SceneObject& holder = face.AddChild("Fish", ui::Centre(0, 16));
  const Vec2 room = face.GetRect().Size() - Vec2{56, 62};
  // The height is held to 0.8 of the width, so that tall cells do not get oversized fish: a face
  // 208 wide leaves 152, and so at most 121.6 in height.
  AddFishPreview(holder, fish->fishId, {room.x, std::min(room.y, room.x * 0.8f)});

  Text& name =
      kit::Label(face, "Name", ui::BottomBand(30, 44, 6), {}, kit::kNumberText.Sized(28).Plain());
  auto& hidden = kit::Picture(face, "Hidden", ui::TopLeft(36, -34), "shop/Hidden"_sprite);
  // The group sits on the holder alone, so a hidden fish fades while its name and the sign stay
  // clear. The name is empty until Refresh writes it.
  return {fish, holder.Add<ui::Group>(), name, hidden.Object(), AddHighlight(face)};
}

void AddEmptyCell(SceneObject& content, int index) {
  // With 10 slots owned, index 9 is still an open cell and index 10 is the first with a lock.
  const bool isLocked = index >= GB.QUANTITY_SLOT_FISH_VT_TANK;
  ui::Image& niche =
      kit::Plate(content, (isLocked ? "Locked" : "Empty") + std::to_string(index + 1),
                 CabinetPlace(index), isLocked ? kNicheEmpty : kNicheBlue);
  niche.color.a = isLocked ? 1 : 0.45f;
  if (isLocked)
    kit::Picture(niche.Object(), "Lock", ui::Centre().Sized(72, 72), "icons/Lock"_sprite).color.a =
        0.6f;
}

void AddFishButtons(InventoryFishVTTank& inventory, SceneObject& card) {
  SceneObject& row = kit::Row(card, "Buttons", ui::BottomBand(100, 104), 8);
  // Refresh switches all buttons below this row on and off with the selection, so a button that
  // works without a chosen fish must not be put here.
  inventory.goButtonsFish = row;
  const Placement place = ui::Centre().Sized(194, 96);
  const auto narrow = [](kit::ButtonParts button) {
    button.label->SetStyle(button.label->Style().Sized(36));
    button.label->Object().GetRect().Place(ui::Inset(10, 0, 10, 12));
    return button;
  };
  narrow(Localize(kit::BlueButton(row, "ButtonRename", place), Terms::Rename))
      .OnPress(inventory, &InventoryFishVTTank::ActionButtonRename);
  // No term is tied to this label, because Refresh sets it to Show or Hide by the chosen fish.
  inventory.textButtonShowHide = narrow(kit::BlueButton(row, "ButtonHide", place))
                                     .OnPress(inventory, &InventoryFishVTTank::ActionButtonHide);
  narrow(Localize(kit::OrangeButton(row, "ButtonSell", place), Terms::Sell))
      .OnPress(inventory, &InventoryFishVTTank::ActionButtonSell);
}

}  // namespace

// Init has to follow: until then there are no cells, and the button for all fish has no caption.
InventoryFishVTTank& BuildInventoryFish(SceneObject& parent) {
  const auto frame = BuildInventoryFrame(parent, "InventoryFish", Terms::Fish_Management);
  auto& inventory = frame.root.Add<InventoryFishVTTank>();
  inventory.popup = frame.popup;
  frame.back.OnPress(inventory, &InventoryFishVTTank::ActionButtonBack);
  inventory.content =
      frame.cabinet.AddChild("Cells", ui::Inset(kMargin, kMargin, kMargin, kMargin + 6));

  const InventoryCard card = FurnishCard(frame.card);
  inventory.goContainerFish = card.stage;
  inventory.textName = card.name;
  inventory.textDescription = card.description;
  AddFishButtons(inventory, frame.card);

  // Shortened only after FurnishCard has measured the card, so the showcase takes its share of the
  // full height.
  frame.card.GetRect().Place(ui::Inset(0, 0, 0, kAllButtonHeight));
  inventory.textButtonShowHideAll =
      kit::BlueButton(frame.side, "ButtonShowHideAll", ui::Bottom(0, 64).Sized(560, 116))
          .WithIcon(kit::Glyph::Eye)
          .OnPress(inventory, &InventoryFishVTTank::ActionButtonShowHideAll);
  return inventory;
}

// The list is emptied along with the objects, as its handles point to the cells just destroyed.
void InventoryFishVTTank::AddCells() {
  content->DestroyChildren();
  listCellFish.clear();
  const auto& fish = GB.fishVTTank[GB.idVTTankCurrent];
  for (int index = 0; index < CS::QUANTITY_SLOT_FISH_VT_TANK_MAX; ++index) {
    // The bound is tested before the record is read. A food fish keeps its index but is drawn as a
    // vacant cell: with food as the second of three records, the list holds two cells, "Fish1" and
    // "Fish3". Positions in listCellFish are therefore not positions in the tank.
    if (index < std::ssize(fish) && !fish[index]->isFoodForVTTank) {
      listCellFish.push_back(AddCellFish(*this, fish[index], index));
    } else {
      AddEmptyCell(*content, index);
    }
  }
}

void InventoryFishVTTank::ShowPreview() {
  goContainerFish->DestroyChildren();
  // Fish or bowl hang below one holder, so that PopIn can animate either without touching the
  // scale that AddFishPreview has set.
  SceneObject& holder = goContainerFish->AddChild("Preview", ui::Centre(0, -10));
  const float height = goContainerFish->GetRect().Size().y;
  if (selected_) {
    AddFishPreview(holder, selected_->fishId, {340, height});
  } else {
    kit::Picture(holder, "Bowl", ui::Centre().Sized(140, 140), "icons/FishTank"_sprite);
  }
  PopIn(holder, 0.3f);
}

}  // namespace mirt
