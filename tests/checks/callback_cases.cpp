// Cases for tools/checks/callbacks, never compiled. It must fail just the lines marked "fails".

void Cases(Shop& shop, CellShop& cell, ui::Button& button, SpriteView& view) {
  button.OnPress(shop, [&shop] { shop.Buy(); });
  // Just shop is named as an owner, so cell may not go by reference. The next two cases show ways
  // to pass: name cell as an owner too, or capture a Handle to it.
  button.OnPress(shop, [&shop, &cell] { shop.Buy(cell); });  // fails
  button.OnPress({shop, cell, [&shop, &cell] { shop.Buy(cell); }});
  button.OnPress(shop, [&shop, shown = Handle<CellShop>(cell)] { shop.Buy(shown); });
  button.OnPress(shop, [&] { shop.Buy(cell); });            // fails
  const Action buy(shop, [&cell] { cell.Sell(); });         // fails
  const Action sell{*this, [this, &cell] { Sell(cell); }};  // fails
  const Action keep{*this, cell, [this, &cell] { Sell(cell); }};
  tween::After(view, 1, [&view] { view.Object().Destroy(); });
  tween::After(view, 1, [this] { Close(); });                              // fails
  // An object reached through an owner is not that owner: view is named, view.Object() is not. In
  // the next case the initializer repeats the owner, *teller, and passes.
  tween::After(view, 1, [&object = view.Object()] { object.Destroy(); });  // fails
  DoDelay(*teller, 1, [&shown = *teller] { shown.Show(); });
  DoDelay(view, 1, [cell = &cell] { cell->Sell(); });  // fails
  const auto kept = [&shop, &cell] { shop.Buy(cell); };
  button.OnPress(shop, kept);  // fails, where it is kept
  signal.Connect({shop, cell, kept});
  // sort calls the lambda before it returns and keeps nothing, so no owner is needed.
  std::ranges::sort(list, [&cell](int a, int b) { return cell.Less(a, b); });
  // The commas inside Label(...) do not end the first argument. The owner is the label as a whole,
  // and cell is no part of it.
  Localize(kit::Label(view.Object(), "Name", place), [&cell] { return cell.Name(); });  // fails
  Localize(*label, [&shown = *label] { return shown.Name(); });
}

void Pointers(Shop& shop, CellShop* cell, const M_ShopItem* item, ui::Button& button, int width) {
  button.OnPress(shop, [cell] { cell->Sell(); });          // fails
  button.OnPress(shop, [sold = cell] { sold->Sell(); });   // fails
  button.OnPress(shop, [self = this] { self->Close(); });  // fails
  button.OnPress(shop, [item] { Say(item->name); });
  // kScale * width reads like a declaration of a pointer named width. It is a product, so the int
  // captured in the next case must pass.
  Grow(width * 2, kScale * width);
  button.OnPress(shop, [width] { Say(width); });
  const Action sell{*cell, [cell] { cell->Sell(); }};
  button.OnPress({shop, *cell, [&shop, cell] { shop.Buy(*cell); }});
  auto* shown = &shop.Shown();
  tween::After(*cell, 1, [shown] { shown->Hide(); });  // fails
}

using Picks = std::vector<CellShop*>;
using Names = std::vector<std::string>;

void Types(Shop& shop, ui::Button& button, std::vector<CellShop*> cells, SceneObject& x) {
  for (CellShop* each : cells) button.OnPress(shop, [each] { each->Sell(); });  // fails
  for (const M_ShopItem* item : items) button.OnPress(shop, [item] { Say(item->name); });
  // Copying the vector copies the raw pointers in it, so a capture by value fails too.
  button.OnPress(shop, [cells] { Sell(cells); });  // fails
  for (const auto& each : cells) tween::After(*each, 1, [each] { each->Sell(); });
  for (const auto& each : cells) button.OnPress(shop, [each] { each->Sell(); });    // fails
  // noexcept here, and mutable noexcept(true) in the next case, stand between the parameters and
  // the body and must not hide the capture.
  button.OnPress(shop, [&shop, &cell]() noexcept { shop.Buy(cell); });              // fails
  button.OnPress(shop, [cell = &cell]() mutable noexcept(true) { cell->Sell(); });  // fails
  auto found = x.Get<CellShop>();
  button.OnPress(shop, [found] { found->Sell(); });  // fails
  const auto self = this;
  button.OnPress(shop, [self] { self->Close(); });  // fails
  const Handle<CellShop> held(*found);
  button.OnPress(shop, [raw = held.Get()] { raw->Sell(); });  // fails
  button.OnPress(shop, [held] { held->Sell(); });
  std::array<Handle<CellShop>, 2> handles;
  std::map<std::string, const M_ShopItem*> byName;
  // Both count and first, further down, are auto and come from std::ranges, but count is a number
  // and may be kept, while first is an iterator into cells and may not.
  auto count = std::ranges::count(cells, nullptr);
  button.OnPress(shop, [handles, byName, count] { Say(count); });
  auto at = cells.begin();
  button.OnPress(shop, [at] { (*at)->Sell(); });  // fails
  std::vector<Fish>::iterator fish;
  tween::After(shop, 1, [fish] { fish->Eat(); });  // fails
  const auto first = std::ranges::find(cells, nullptr);
  button.OnPress(shop, [first] { Say(*first); });  // fails
  button.OnPress({shop, *found, [found] { found->Sell(); }});
  // An alias hides the pointers: Picks is a vector of CellShop*. Names holds strings, so picks
  // alone makes the case fail.
  Picks picks;
  Names names;
  button.OnPress(shop, [picks, names] { Say(names); });  // fails
}

void References(Shop& shop, ui::Button& button, const std::vector<CellShop*>& shelf,
                const Picks& chosen, const std::vector<const M_ShopItem*>& table,
                std::vector<Fish>::iterator& ahead, SceneObject& x) {
  for (auto one : shelf) button.OnPress(shop, [one] { one->Sell(); });  // fails
  button.OnPress(shop, [shelf] { Sell(shelf); });                       // fails
  button.OnPress(shop, [chosen] { Sell(chosen); });                     // fails
  button.OnPress(shop, [ahead] { ahead->Eat(); });                      // fails
  button.OnPress(shop, [table] { Say(table); });
  for (auto entry : table) button.OnPress(shop, [entry] { Say(entry->name); });
  std::vector<const mirt::M_ShopItem*> entries;
  button.OnPress(shop, [entries] { Say(entries); });
  // The star makes copied an object of its own, so it may be captured; braced, below, holds the
  // pointer itself.
  auto copied = *x.Get<CellShop>();
  button.OnPress(shop, [copied] { Say(copied); });
  auto braced{x.Get<CellShop>()};
  button.OnPress(shop, [braced] { braced->Sell(); });                 // fails
  button.OnPress(shop, [raw{held.Get()}] { raw->Sell(); });           // fails
  button.OnPress(shop, [&object{x.Object()}] { object.Destroy(); });  // fails
}

void EastConst(Shop& shop, ui::Button& button, std::vector<CellShop*> const& stock,
               CellShop const* front, CellShop* const picked) {
  button.OnPress(shop, [stock] { Sell(stock); });  // fails
  // const before the star covers the shop pointed to, and the case passes. In the next one it
  // follows the star and fixes just the pointer, which is not enough.
  button.OnPress(shop, [front] { Say(front); });
  button.OnPress(shop, [picked] { picked->Sell(); });  // fails
}
