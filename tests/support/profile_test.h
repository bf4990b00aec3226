#pragma once

#include <cstdlib>
#include <filesystem>

#include <gmock/gmock.h>

#include "core/persistence/stored_keys.h"
#include "core/startup/startup_rules.h"
#include "core/state/cs_language.h"
#include "core/state/gb.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "platform/options.h"
#include "platform/platform.h"

namespace mirt {

// A new player's profile in `GB` and in a store of its own, with no scene.
class ProfileTest : public testing::Test {
 protected:
  ProfileTest() {
    std::string error;
    platform_ =
        platform::Platform::Open({.dataDir = mkdtemp(folder_.data()), .isScripted = true}, error);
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

  ~ProfileTest() override {
    platform_.reset();
    std::filesystem::remove_all(folder_);
    EXPECT_THAT(TakeLoggedErrors(), testing::IsEmpty());
  }

 private:
  std::string folder_ = testing::TempDir() + "mirt-XXXXXX";
  std::unique_ptr<platform::Platform> platform_;
};

}  // namespace mirt
