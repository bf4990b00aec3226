#pragma once

#include <memory>
#include <utility>

#include "engine/scene/scene_object.h"
#include "tank/items/food.h"
#include "tank/items/money.h"

namespace mirt {

// The pellet or coin that a fish is opening its mouth for. Their objects are pooled, so by the time
// of the bite the same object may be another one: its record tells.
template <class Item, auto record>
class Held {
 public:
  void Hold(Item& item) {
    item_ = item;
    record_ = item.*record;
  }

  // Lets go of it, and gives it unless it has gone meanwhile.
  Item* Take() {
    Item* item = std::exchange(item_, nullptr);
    return item && item->Object().IsActive() && item->*record == record_ ? item : nullptr;
  }

 private:
  Handle<Item> item_;
  std::shared_ptr<const void> record_;
};

using HeldPellet = Held<Food, &Food::mFoodSaved>;
using HeldCoin = Held<Money, &Money::mMoneySaved>;

// Both take it out of the tank, and are false when there is nothing to eat any more.
bool Swallow(Food* pellet);
bool Swallow(Money* coin);

}  // namespace mirt
