#pragma once

#include <array>

#include "engine/scene/component.h"

namespace mirt {

class Drawable;
class Particles;
class SpriteView;
class StillPicture;

// The place that the tank shows: its layers, plants, light and bubbles.
class Backdrop : public Component {
 public:
  // From 0 to 4. The play field must have been measured.
  void Show(int idBg);
  // The water and the sunlight, which can be spared while a panel covers the screen.
  void ShowWaterAndLight(bool isShown);
  // A cloud passes the sun, and the floor lets out some bubbles.
  void Stir();

 private:
  void OnAttach() override;
  void FitWater();
  void FitBackground();
  void FitFloor();
  void PlaceDecorations();
  void PlacePlants();

  int idBg_ = 0;
  Handle<SpriteView> water_;
  // The background and what stands before it behind the plants, drawn as one.
  Handle<StillPicture> still_;
  Handle<SpriteView> background_;
  Handle<SpriteView> floor_;
  Handle<SpriteView> subsoil_;  // the floor's mirror image, which only a shake brings into view
  std::array<Handle<SpriteView>, 4> decorations_;  // two behind the creatures, two in front
  std::array<Handle<SpriteView>, 3> plants_;
  Handle<Drawable> sunlight_;
  Handle<Particles> bubbles_;
};

}  // namespace mirt
