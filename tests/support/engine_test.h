#pragma once

#include <string>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene.h"

namespace mirt {

// A running engine with an empty scene. A logged error fails the test.
class EngineTest : public testing::Test {
 protected:
  static constexpr int kFramesPerSecond = 60;

  ~EngineTest() override { EXPECT_THAT(TakeLoggedErrors(), testing::IsEmpty()); }

  static SceneObject& Make(std::string name = "Object") {
    return SceneRoot().AddChild(std::move(name));
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.RunFrame(1.0f / kFramesPerSecond);
  }
  void RunFor(float seconds) { Step(RoundToInt(seconds * kFramesPerSecond)); }

  Engine engine{{}};
};

}  // namespace mirt
