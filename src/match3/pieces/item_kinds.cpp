/*
 * Maps a kind of piece to the component class that plays it, and adds that component to the given
 * object.
 */
#include "match3/pieces/item_kinds.h"

#include "engine/scene/scene_object.h"

namespace mirt::match3 {

Item& AddItem(SceneObject& object, ItemsTypes type) {
  using enum ItemsTypes;
  switch (type) {
    case MULTICOLOR:
      return object.Add<ItemMulticolor>();
    case MARMALADE:
      return object.Add<ItemMarmalade>();
    case PACKAGE:
      return object.Add<ItemPackage>();
    case VERTICAL_STRIPED:
    case HORIZONTAL_STRIPED:
      return object.Add<ItemStriped>();
    case TimeBomb:
      return object.Add<ItemTimeBomb>();
    // These kinds share the plain Item below, and so would a value that has no case here.
    case NONE:
    case INGREDIENT:
    case SPIRAL:
      break;
  }
  return object.Add<Item>();
}

}  // namespace mirt::match3
