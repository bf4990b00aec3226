#pragma once

#include "engine/assets/asset_name.h"
#include "match3/look/art.h"

namespace mirt {
class SceneObject;
class SpriteView;
}  // namespace mirt

// Sights that the rules do not wait for. They remove themselves. Positions are in the world.
namespace mirt::match3 {

SceneObject& ShowEffect(EffectName effect, Vec2 position, Color tint = kWhite,
                        Sorting sorting = kEffectSorting);
// A loose picture, which the caller moves and destroys.
SpriteView& MakeCopy(Sprite picture, Vec2 position, Sorting sorting);
// Sparks that follow the object and stay behind.
void AddTrail(SceneObject& object, EffectName trail, Sorting sorting);

// The picture swells and shrinks away.
void ShowPop(Sprite picture, Vec2 position);
// The picture is knocked loose and sinks.
void ShowDebris(Sprite picture, Vec2 position);
void ShowPopupScore(int value, Vec2 position, int color);
void ShowPlusFive(Vec2 position);
void StripedShow(Vec2 position, bool isHorizontal, int color);
void CreateLightning(SceneObject& from, SceneObject& to, int color, float seconds);
// After `delay`, one of `CS::CAMERA_SHAKE_TYPE__...` and a short zoom.
void JoltCamera(float delay, int shake, float zoom);

// Where a piece of the HUD appears over the board, under whichever kind of canvas.
Vec2 WorldPositionOf(const SceneObject& widget);

}  // namespace mirt::match3
