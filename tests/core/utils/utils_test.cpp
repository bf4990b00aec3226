/*
 * Checks that delayed calls ignore the time scale and end with their owner, that braking comes to
 * rest exactly, and that the text formats cope with negative and unknown values.
 */
#include "core/utils/bodies.h"
#include "core/utils/delay.h"
#include "core/utils/format.h"
#include "engine/physics/body.h"
#include "support/stage_test.h"

namespace mirt {
namespace {

using UtilsTest = StageTest;

TEST_F(UtilsTest, ADelayRunsInAPauseAndEndsWithItsOwner) {
  int runs = 0;
  const auto count = [&] { ++runs; };
  DoDelay(MakeOwner(), 0, count);
  // A delay of 0 runs inside DoDelay itself; no frame has passed yet.
  EXPECT_EQ(runs, 1);

  Component& cleared = MakeOwner();
  Component& hidden = MakeOwner();
  Component& destroyed = MakeOwner();
  for (Component* owner : {&MakeOwner(), &cleared, &hidden, &destroyed}) DoDelay(*owner, 1, count);
  SetTimeScale(0);
  RunFor(0.9f);
  EXPECT_EQ(runs, 1);
  UtilsMirt::ClearAllDelayCalls(&cleared);
  hidden.Object().SetActive(false);
  destroyed.Object().Destroy();
  RunFor(0.2f);
  // Only the first of the four calls has run, taking the count from 1 to 2. Clearing, hiding and
  // destroying an owner each drop its call.
  EXPECT_EQ(runs, 2);
}

TEST_F(UtilsTest, BrakingStopsAtZeroWhenSomethingElseSlowsTheBodyToo) {
  auto& body = MakeOwner().Object().Add<Body>(BodyOptions{.gravityScale = 0, .drag = 2});
  body.SetVelocity({-9, 0});
  const RoutineHandle braking = body.StartRoutine(UtilsMirt::DecreaseVelocityX(body, 1));
  RunFor(1);
  EXPECT_FALSE(braking.IsRunning());
  // Drag slows the body as well, so braking that took off a fixed amount to the end would carry it
  // past zero and send it the other way.
  EXPECT_EQ(body.Velocity().x, 0);
}

TEST(FormatTest, WritesLevelsMoneyAndTimes) {
  using namespace UtilsMirt;
  EXPECT_EQ(GetLevelName(9), "1-9");
  EXPECT_EQ(GetLevelName(10), "2-1");
  EXPECT_EQ(FormatNumberMoney(-100), "-100");
  EXPECT_EQ(FormatNumberMoney(1234567), "1,234,567");
  // The fraction is dropped, not rounded: 125.7 is 2 * 60 + 5. Negative times show as zero.
  EXPECT_EQ(FormatMinutesSeconds(125.7f), "02:05");
  EXPECT_EQ(FormatMinutesSeconds(-1), "00:00");
  EXPECT_EQ(FormatHoursMinutesSeconds(17 * 3600 + 2 * 60 + 5), "17:02:05");
  EXPECT_EQ(FormatHoursMinutesSeconds(-1), "00:00:00");
  // No pet has the number 42, so it is left out of the list instead of adding an empty name.
  EXPECT_THAT(ConvertPetIdToStrings(std::vector{E_PetId::DropMoney, E_PetId{42}}),
              testing::ElementsAre("DropMoney"));
}

}  // namespace
}  // namespace mirt
