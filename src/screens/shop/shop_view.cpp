/*
 * Builds the shop popup and stores the pieces that must be reached later in its `Shop` component.
 * `BuildShop` lays out the frame, the mermaid and the money bar, `AddStall` the tab bar, awning
 * and title, and `AddTab` pairs a tab with its page. Pages get a grid but no cells here, and no
 * tab is selected yet.
 */
#include "core/localization/localize.h"
#include "screens/dialogs/mermaid.h"
#include "screens/hud/bar_money.h"
#include "screens/inventory/furnishings.h"
#include "screens/shop/shop.h"

namespace mirt {
namespace {

namespace Terms = ScriptLocalization;

constexpr kit::PopupMotion kShopMotion{.entrance = kit::Entrance::None,
                                       .dim = 1,
                                       .dimIn = 0.5f,
                                       .dimOut = 0.35f,
                                       .panelOut = 0.36f,
                                       .fadesPanel = true};
constexpr Vec2 kPageSize{1212, 744};
constexpr float kCellGap = 10;

struct TabLook {
  const char* name;
  Term title;
  Sprite icon;
  Vec2 grid;  // columns and rows
};

// Rows must stay in the order of `ShopTab`: `AddTab` uses the tab's value as the index here, and
// again for `tabContents`.
constexpr TabLook kTabs[] = {
    {"Diamonds", Terms::Diamonds, "hud/Diamond"_sprite, {1, 1}},
    {"Fish", Terms::Fish, "items/FishGuppy_Static"_sprite, {3, 2}},
    {"Scenes", Terms::Scenes, "items/SlotSeascape"_sprite, {2, 2}},
    {"Extras", Terms::Others, "icons/GiftClosed"_sprite, {2, 3}},
};

void AddTab(Shop& shop, SceneObject& stall, ShopTab tab) {
  const TabLook& look = kTabs[static_cast<int>(tab)];
  Localize(shop.tabBar->AddTab(std::string("Tab") + look.name), look.title)
      .OnPress(shop, [&shop, tab] { shop.SelectTab(tab, true); })
      .WithIcon(look.icon);

  SceneObject& page =
      stall.AddChild(std::string("Page") + look.name,
                     ui::Bottom(0, 50).Pivoted(0.5f, 0).Sized(kPageSize.x, kPageSize.y));
  // A row of n cells has n - 1 gaps, so one gap is added to the page before the division and taken
  // off each cell after it. Three columns give (1212 + 10) / 3 - 10 = 397.3, and two rows give
  // (744 + 10) / 2 - 10 = 367.
  page.Add<ui::Grid>(ui::GridOptions{.cell = (kPageSize + kCellGap) / look.grid - kCellGap,
                                     .spacing = Vec2(kCellGap),
                                     .columns = RoundToInt(look.grid.x)});
  shop.tabContents[static_cast<int>(tab)] = page;
}

void AddStall(Shop& shop, SceneObject& stage) {
  SceneObject& stall = kit::Panel(stage, "Content", ui::Right(-680, -40).Sized(1310, 980));
  shop.goContent = stall;
  // The bar must exist before the loop below, because `AddTab` adds to `shop.tabBar`.
  shop.tabBar = kit::Tabs(stall, "Tabs", ui::Top(0, -132).Sized(kPageSize.x + 12, 92));
  for (ShopTab tab : {ShopTab::Diamonds, ShopTab::Fish, ShopTab::Backdrops, ShopTab::Extras})
    AddTab(shop, stall, tab);
  kit::Picture(stall, "Awning", ui::Top(0, 0), "shop/Awning"_sprite);
  Localize(kit::Ribbon(stall, "Title", ui::Top(0, 12).Sized(560, 140)), Terms::Shop);
}

}  // namespace

Shop& BuildShop(SceneObject& parent) {
  const auto frame = kit::PopupFrame(parent, "Shop", {.isBare = true, .motion = kShopMotion});
  auto& shop = frame.root.Add<Shop>();
  shop.popup = frame.popup;
  AddGrotto(frame.dim.Object());

  // The mermaid and the stall are placed on a stage of fixed size, so their offsets keep their
  // relation to each other.
  SceneObject& stage = frame.panel.AddChild("Stage", ui::Centre().Sized(1920, 1080));
  shop.mermaid = BuildMermaid(stage, ui::BottomLeft(295, 24), E_AnimationState::Intro);
  shop.mermaid->Object().SetScale(0.92f);
  AddStall(shop, stage);
  shop.rtParentBubbles = stage.AddChild("Bubbles", ui::BottomLeft(0, 570));

  kit::BackButton(frame.panel).OnPress(shop, &Shop::ActionButtonBack);
  BuildBarMoneyYellow(frame.panel, ui::TopLeft(380, -76)).HideButton();
  return shop;
}

}  // namespace mirt
