#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "match3/level/kinds.h"

namespace mirt::match3 {

class Item;
struct Hint;

// The hint finder. It wiggles the pieces of a move, and tells the driver when there is none.
class AI : public Component {
 public:
  // Forgets the hint and, a second later, starts looking. During a lesson only pieces marked as
  // `tutorialItem` count.
  void CheckPossibleCombines();
  void Stop();
  // The pieces of a move that makes that kind, or none. The move becomes the hint.
  std::vector<Handle<Item>> IsItemPredicted(ItemsTypes kind);

  std::vector<Handle<Item>> currentPreCombine;  // The one to move comes first.
  Handle<Item> tipItem;
  Handle<Item> partnerItem;  // The one that the tip changes places with.
  Vec2 vDirection;           // One cell long, in the world.

 private:
  Routine Search();
  bool FindTip(bool isVaried);
  std::vector<Handle<Item>> Adopt(const Hint& hint);

  RoutineHandle search_;
};

}  // namespace mirt::match3
