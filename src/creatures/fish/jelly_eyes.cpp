/*
 * Animates eyes that blink at random intervals and turn gradually towards lookDirection. OnFrame
 * copies the body's look and colour to the lids, counts down to the next blink and moves the
 * pupils; closing for death stops all but the copying until OpenEyes is called.
 */
#include "creatures/fish/jelly_eyes.h"

#include "engine/base/random.h"
#include "engine/render/sprite_view.h"

namespace mirt {
namespace {

constexpr Vec2 kEyesPosition{0, 12};
constexpr float kPupilSpacing = 27;
constexpr float kEyeRadius = 8;
constexpr float kGazeRate = 0.1f;

float BlinkInterval() { return DecorationRandom().Float(2, 3); }
float BlinkTime() { return DecorationRandom().Float(0.1f, 0.15f); }

}  // namespace

void JellyEyes::OnStart() { blinkTimer_ = BlinkInterval(); }

void JellyEyes::OnFrame() {
  lids->look = body->look;
  lids->color = body->color;
  if (isDead_) return;

  blinkTimer_ -= FrameSeconds();
  if (blinkTimer_ < 0) {
    // Whether the pupils are shown doubles as the open state. Closed eyes wait 0.1 to 0.15 seconds
    // for the next change, open ones 2 to 3.
    const bool isOpen = pupils->IsActiveSelf();
    blinkTimer_ = isOpen ? BlinkTime() : BlinkInterval();
    isOpen ? CloseEyes(false) : OpenEyes();
  }
  // Each frame covers a tenth of what is left: from 0 towards 1 it goes 0.1, 0.19, 0.271.
  gaze_ = Lerp(gaze_, lookDirection, kGazeRate);
  pupils->SetLocalPosition(gaze_ * kEyeRadius * pixelSize);
}

void JellyEyes::OpenEyes() {
  isDead_ = false;
  lids->SetSprite("items/JellyEyesOpen"_sprite);
  pupils->SetActive(true);
}

void JellyEyes::CloseEyes(bool isDead) {
  isDead_ = isDead;
  lids->SetSprite("items/JellyEyesClosed"_sprite);
  pupils->SetActive(false);
}

JellyEyes& BuildJellyEyes(Drawable& body, float pixelSize) {
  SceneObject& object = body.Object().AddChild("Eyes");
  object.SetLocalPosition(kEyesPosition * pixelSize);
  auto& eyes = object.Add<JellyEyes>();
  eyes.body = body;
  eyes.pixelSize = pixelSize;
  eyes.lids = object.Add<SpriteView>("items/JellyEyesOpen"_sprite);
  eyes.pupils = object.AddChild("Pupils");
  for (const float side : {-1.0f, 1.0f}) {
    SceneObject& pupil = eyes.pupils->AddChild("Pupil");
    pupil.SetLocalPosition({side * kPupilSpacing * pixelSize, 0});
    pupil.Add<SpriteView>("items/JellyPupil"_sprite);
  }
  return eyes;
}

}  // namespace mirt
