#include "core/fx/attention.h"
#include "core/fx/camera_fx.h"
#include "core/fx/vfx.h"
#include "engine/animation/tween.h"
#include "engine/time/clock.h"
#include "support/stage_test.h"

namespace mirt {
namespace {

using FxTest = StageTest;

TEST_F(FxTest, TheCameraComesBackFromOneZoomAtATimeEvenIfItIsCancelled) {
  for (const bool isCancelled : {false, true}) {
    UtilsMirt::CameraZoom(nullptr, true, 0.5f, 0.2f);
    RunFor(0.1f);
    UtilsMirt::CameraZoom(nullptr, true, 3, 0.2f);
    RunFor(0.1f);
    EXPECT_NEAR(GB.camera->halfHeight, 4.5f, 0.1f);
    if (isCancelled) tween::CancelAll();
    RunFor(0.4f);
    EXPECT_EQ(GB.camera->halfHeight, 5);
    EXPECT_FALSE(GB.isCameraZooming);
  }
}

TEST_F(FxTest, APooledEffectThatDiesDoesNotCutAnotherShort) {
  ObjectPool& pool = UtilsMirt::CreateObjectPool(
      "Pool", [](SceneObject& parent) -> SceneObject& { return parent.AddChild("Effect"); });
  UtilsMirt::ShowObjectFromPool(pool, {}, 1, 3).Destroy();
  RunFor(2);
  const SceneObject& second = UtilsMirt::ShowObjectFromPool(pool, {}, 1, 3);
  RunFor(2);
  EXPECT_TRUE(second.IsActive());
  RunFor(1.1f);
  EXPECT_FALSE(second.IsActive());
}

TEST_F(FxTest, APulseStandsStillInAPauseAndReturnsMoreSlowlyThanItGrew) {
  SceneObject& target = SceneRoot().AddChild("Target");
  MakeOwner().StartRoutine(UtilsMirt::ZoomInOut(target, 1.2f, 0.2f));
  RunFor(0.2f);
  EXPECT_NEAR(target.Scale().x, 1.2f, 0.01f);
  SetTimeScale(0);
  RunFor(1);
  EXPECT_NEAR(target.Scale().x, 1.2f, 0.01f);
  SetTimeScale(1);
  RunFor(0.15f);
  EXPECT_NEAR(target.Scale().x, 1.1f, 0.01f);
  RunFor(0.17f);
  EXPECT_EQ(target.Scale(), Vec2(1, 1));
}

}  // namespace
}  // namespace mirt
