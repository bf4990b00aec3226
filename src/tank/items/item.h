#pragma once

#include <string_view>

#include "engine/assets/asset_name.h"
#include "engine/scene/scene_object.h"
#include "tank/effects/pools.h"
#include "tank/entities/entity.h"

// What pellets and coins do alike.

namespace mirt {

// A sinking body, a round collider and a picture, whose object it returns.
SceneObject& BuildItemBody(Entity& item, Sprite sprite, float radius, int layer,
                           std::string_view tag);

// Makes an object from a pool as good as new, at rest and in front of the other items.
void PlaceItem(Entity& item, Vec2 position, float scale);

template <class Record>
void SaveItem(const Entity& item, Record& record, bool isQuitGame) {
  const Body& body = *item.mRigidbody2D;
  record.x = body.Position().x;
  record.y = body.Position().y;
  record.rigidbody2D_VelocityX = body.Velocity().x;
  record.rigidbody2D_VelocityY = body.Velocity().y;
  record.rigidbody2D_Drag = body.Drag();
  record.rigidbody2D_GravityScale = body.GravityScale();
  record.isInited |= isQuitGame;
}

}  // namespace mirt
