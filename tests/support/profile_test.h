#pragma once

#include <gmock/gmock.h>

#include "core/persistence/stored_keys.h"
#include "core/startup/startup_rules.h"
#include "core/state/cs_language.h"
#include "core/state/gb.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "support/test_platform.h"

namespace mirt {

// A new player's profile in `GB` and in a store of its own, with no scene.
class ProfileTest : public testing::Test {
 protected:
  ProfileTest() {
    SeedRandom(1);
    SimulateCalendar(FromLocalTime({2027, 1, 31, 9}));
    GB = {};
    GB.triggerSync = false;
    CS::InitVarsWithLanguages();
    UtilsMirt::CalculateRewardsForMissions();
    InitVarsDefault();
    UtilsMirt::CalculateArrayScoreLevelUp();
    UtilsMirt::SetScoreLevelUp();
  }

  ~ProfileTest() override { EXPECT_THAT(TakeLoggedErrors(), testing::IsEmpty()); }

  TestPlatform device;
};

}  // namespace mirt
