#pragma once

#include "engine/animation/tween.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace mirt {
class StillPicture;
}  // namespace mirt

namespace mirt::kit {

enum class Entrance {
  Grow,  // From nothing to its size.
  Rise,  // From below the screen.
  None,  // The panel is simply there, or its screen moves it.
};

// Times are real seconds.
struct PopupMotion {
  Entrance entrance = Entrance::Grow;
  float dim = 0.85f;
  float dimIn = 0.4f;
  float dimOut = 0.4f;
  float delay = 0;  // Before the panel comes.
  float panelIn = 0.5f;
  float panelOut = 0.3f;
  bool fadesPanel = false;  // The panel fades in and out with the dim.
};

// For a large panel that slides over a scene, and for a screen that takes a scene's place.
inline constexpr PopupMotion kSheetMotion{
    .entrance = Entrance::Rise, .dimIn = 0.5f, .dimOut = 0.55f, .panelIn = 0.4f, .panelOut = 0.4f};
inline constexpr PopupMotion kScreenMotion{.entrance = Entrance::Rise,
                                           .dim = 1,
                                           .dimIn = 0.5f,
                                           .dimOut = 0.55f,
                                           .panelIn = 0.4f,
                                           .panelOut = 0.4f,
                                           .fadesPanel = true};

// Opens its object before the first frame, and closes and destroys it. It runs in real time, so
// it works in a pause and outlasts `tween::CancelAll`. Once a dim that is not opaque has come, what
// lies under it holds still as the picture `behind`, until the popup closes.
class Popup : public Component {
 public:
  Popup(ui::Group& dim, SceneObject& panel, const PopupMotion& how, StillPicture* behind = nullptr);

  // From now on the popup swallows every press. A second call does nothing.
  void Close();
  bool IsClosing() const { return isClosing_; }

  PopupMotion motion;  // May be changed until the first frame.
  Signal<> opened;     // The panel has arrived.
  Signal<> closed;     // Just before the object goes.

 private:
  void OnStart() override;
  Tween Fade(float to, float seconds);
  Tween MovePanel(float to, float seconds);
  void ShowFade(float amount);
  void ShowPanel(float amount);
  void EndMotion();
  void HoldBehind(bool isHeld);

  Handle<ui::Group> dim_;
  Handle<SceneObject> panel_;
  Handle<StillPicture> behind_;
  Tween fading_;
  Tween moving_;
  float fade_ = 0;  // Both run from 0, away, to 1, in place.
  float arrival_ = 0;
  float sunk_ = 0;  // How far below its place the panel is now.
  int motionsLeft_ = 0;
  bool isClosing_ = false;
};

}  // namespace mirt::kit
