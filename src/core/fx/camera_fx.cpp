/*
 * Shakes the scene's camera by a numbered profile, or zooms a camera out and back. A zoom is a
 * component added to the camera's object, which runs one tween there and one home, then removes
 * itself; GB.isCameraZooming is set for as long as it lives.
 */
#include "core/fx/camera_fx.h"

#include <array>

#include "core/resources/shakes.h"
#include "core/state/gb.h"
#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"

namespace mirt::UtilsMirt {
namespace {

constexpr float kSlowerReturn = 0.1f;

// Lives for one zoom, and leaves the camera as it found it however the zoom ends.
class Zoom : public Component {
 public:
  explicit Zoom(Camera& camera) : camera_(camera), home_(camera.halfHeight) {}

  void Start(float change, float seconds) {
    GB.isCameraZooming = true;
    TweenTo(home_ + change, seconds).Then(*this, [this, seconds] {
      // The way back takes 0.1 s longer than the way out.
      TweenTo(home_, seconds + kSlowerReturn);
    });
  }

  void OnLateFrame() override {
    // When the first tween ends, its follow-up puts the return tween into tween_, so the component
    // goes once that one is over too.
    if (!tween_.Exists()) Remove();
  }

  void OnDestroy() override {
    camera_.halfHeight = home_;
    GB.isCameraZooming = false;
  }

 private:
  Tween TweenTo(float halfHeight, float seconds) {
    return tween_ =
               tween::Field(*this, camera_.halfHeight, halfHeight, seconds).Curve(Ease::OutBack);
  }

  Camera& camera_;  // On the same object.
  float home_;
  Tween tween_;
};

}  // namespace

void CameraShake(int type) {
  using namespace ManagerResource;
  // The place in this list is the type's number, so the order has to match the constants in CS.
  static constexpr std::array kProfiles = {
      cameraShakeData_ExplosionBig, cameraShakeData_ExplosionMedium, cameraShakeData_ExplosionSmall,
      cameraShakeData_Earthquake,   cameraShakeData_JumpBig,         cameraShakeData_JumpSmall,
      cameraShakeData_JumpMedium};
  if (GB.camera && type >= 0 && type < std::ssize(kProfiles)) GB.camera->Shake(kProfiles[type]);
}

void CameraZoom(Camera* camera, bool isZoomIn, float ratio, float timer) {
  if (!camera) camera = GB.camera;
  // A second zoom begun midway would take the half-height of that moment for its home and leave
  // the camera there.
  if (!camera || GB.isCameraZooming) return;
  // A smaller half-height shows less of the world: from 5, zooming in by 1 goes to 4.
  camera->Object().Add<Zoom>(*camera).Start(isZoomIn ? -ratio : ratio, timer);
}

}  // namespace mirt::UtilsMirt
