/*
 * Builds the food toolbar as a column of five cells and a close button, switched off until it is
 * needed. Each cell passes its own fish or quality to the one ToolBarFoodVTTank on the root.
 */
#include "core/resources/sprites.h"
#include "kit/kit.h"
#include "screens/hud/tool_bar_food.h"

namespace mirt {
namespace {

// `index` picks the icon from spritesFoodVTTank, so the order of the sprites must match that of
// the calls below.
kit::ButtonParts AddCell(SceneObject& bar, std::string name, int index) {
  const auto cell = kit::BareButton(bar, std::move(name), ui::Centre().Sized(116, 116));
  kit::Picture(cell.face, "Bubble", ui::Fill(), "hud/SlotBubble"_sprite);
  kit::Picture(cell.face, "Icon", ui::Fill(12), ManagerResource::spritesFoodVTTank[index]);
  return cell;
}

}  // namespace

ToolBarFoodVTTank& BuildToolBarFoodVTTank(SceneObject& parent, const Placement& place) {
  SceneObject& root = kit::Glass(parent, "ToolBarFood", kit::OrSized(place, {144, 756}));
  root.SetActive(false);
  root.Add<ui::Blocker>();
  // BuildHud reads this group from the object right after building, so it has to be added here.
  root.Add<ui::Group>();
  // Sets the children one below another, which is why they all ask for the centre. Five cells, the
  // button and five gaps take 5 * 116 + 92 + 5 * 10 = 722 of the default height of 756.
  root.Add<ui::Column>(ui::LineOptions{.spacing = 10});
  auto& bar = root.Add<ToolBarFoodVTTank>();

  AddCell(root, "Goldie", 0).OnPress(bar, [&bar] { bar.AddFeederFish(E_FishId::Goldie); });
  AddCell(root, "Piranha", 1).OnPress(bar, [&bar] { bar.AddFeederFish(E_FishId::Piranha); });
  AddCell(root, "Food5", 2).OnPress(bar, [&bar] { bar.AddTreat(E_FoodQuality::Five); });
  AddCell(root, "Food6", 3).OnPress(bar, [&bar] { bar.AddTreat(E_FoodQuality::Six); });
  AddCell(root, "Food7", 4).OnPress(bar, [&bar] { bar.AddTreat(E_FoodQuality::Seven); });
  kit::RoundButton(root, "ButtonClose", ui::Centre().Sized(92, 92), kit::Glyph::Close,
                   kit::Tone::Red)
      .OnPress(bar, &ToolBarFoodVTTank::ActionButtonOK);
  return bar;
}

}  // namespace mirt
