/*
 * Declares the builders for the arena's figures; each hangs one under the given parent and returns
 * its component, not yet placed on the ground.
 */
#pragma once

#include "arena/tables.h"
#include "engine/scene/scene_object.h"

namespace mirt::TollwickGame {

class KepEnemy;
class KepGameController;
class KepItem;
class KepPlayer;

KepPlayer& BuildPlayer(SceneObject& parent);
KepItem& BuildItem(SceneObject& parent, KepGameController& controller, const ItemKind& kind);
KepEnemy& BuildEnemy(SceneObject& parent, KepGameController& controller, const EnemyKind& kind);

}  // namespace mirt::TollwickGame
