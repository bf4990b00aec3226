/*
 * Translates keys and pointer state into the few questions an arcade game asks each frame. Nothing
 * is remembered here, so a caller of IsUsingMouse() must keep the last answer and pass it back.
 */
#include "arcade/controls.h"

#include "engine/input/keys.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"

namespace mirt::arcade {
namespace {

float Held(std::string_view arrow, std::string_view letter) {
  return IsKeyDown(arrow) || IsKeyDown(letter) ? 1 : 0;
}

}  // namespace

// Opposite keys cancel to 0. A diagonal gives (1, 1), which is longer than a single direction.
Vec2 KeyAxes() {
  return {Held("Right", "D") - Held("Left", "A"), Held("Up", "W") - Held("Down", "S")};
}

bool WasConfirmPressed() { return WasKeyPressed("Return") || WasKeyPressed("Keypad Enter"); }
bool WasPausePressed() { return WasKeyPressed(kBackKey); }
bool WasShootPressed() { return WasKeyPressed("Left Ctrl") || WasKeyPressed("Right Ctrl"); }
bool WasReloadPressed() { return WasKeyPressed("Space"); }

bool IsUsingMouse(bool wasUsingMouse) {
  if (KeyAxes() != Vec2{}) return false;
  // With neither device in use the last answer stands, so a resting mouse keeps the control it
  // had.
  return wasUsingMouse || Pointer().isDown || Pointer().delta != Vec2{};
}

Vec2 PointerInWorld() { return Camera::Main()->ScreenToWorld(Pointer().position); }

}  // namespace mirt::arcade
