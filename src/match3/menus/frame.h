#pragma once

// What the match-three's popups have in common.

#include "kit/kit.h"

namespace mirt::match3 {

inline constexpr kit::PopupMotion kMenuMotion{.dimIn = 0.75f, .dimOut = 0.4f, .panelOut = 0.4f};

kit::FrameParts MenuFrame(SceneObject& parent, std::string name, Vec2 size, std::string title);
// The player's diamonds, over the dimmed screen, for a popup that asks for some.
void AddPurse(const kit::FrameParts& frame);
kit::ButtonParts PriceButton(SceneObject& parent, std::string name, const Placement& place,
                             int price);
// "ButtonAds". It is left out where rewarded advertisements are switched off.
kit::ButtonParts AdsButton(SceneObject& parent, const Placement& place);

// "Plus", for the corner of something that can be bought.
SceneObject& AddPlusSign(SceneObject& parent, const Placement& place);

// These move on real time, as a popup may have paused the game.
// Slowly turning light, to go behind a prize.
void AddGoldRays(SceneObject& parent, const Placement& place);
// A picture that floats in front of such light.
SceneObject& AddShowpiece(SceneObject& parent, const Placement& place, Sprite picture);
// To that scale and back, for ever.
void Breathe(SceneObject& object, float scale = 1.05f);
// Swells for a moment, to show that it has changed.
void Bump(SceneObject& object);
// Grows from nothing.
void PopIn(SceneObject& object, float delay = 0);

}  // namespace mirt::match3
