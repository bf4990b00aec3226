#pragma once

#include "engine/scene/scene_object.h"

namespace mirt {

class Drawable;
class SpriteView;

// Blinking eyes, in the tank or on a screen. They share the look of the body that they are on.
class JellyEyes : public Component {
 public:
  void OpenEyes();
  void CloseEyes(bool isDead);

  Handle<Drawable> body;
  Handle<SpriteView> lids;
  Handle<SceneObject> pupils;
  float pixelSize = 1;
  Vec2 lookDirection;  // Where the pupils turn to; zero is straight ahead.

 private:
  void OnStart() override;
  void OnFrame() override;

  Vec2 gaze_;
  float blinkTimer_ = 0;
  bool isDead_ = false;
};

// On the body's object. A canvas pixel is `pixelSize` long there.
JellyEyes& BuildJellyEyes(Drawable& body, float pixelSize);

}  // namespace mirt
