#pragma once

#include "arena/ground.h"
#include "arena/tables.h"

namespace mirt {
class ClipPlayer;
}

namespace mirt::TollwickGame {

class KepGameController;

// Seafood, a power-up or a bomb. It lies there for a while, and is taken by walking into it.
class KepItem : public Figure {
 public:
  KepItem(KepGameController& controller, const ItemKind& itemKind);

  const ItemKind& kind;
  Handle<ClipPlayer> clips;

 private:
  void OnStart() override;
  void OnPhysicsStep() override;
  Routine RemoveAfterTime();
  void PickUp();

  Handle<KepGameController> controller_;
  arcade::Trigger trigger_;
};

}  // namespace mirt::TollwickGame
