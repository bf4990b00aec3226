#include "core/services/manager_ads.h"
#include "core/utils/delay.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "platform/json_node.h"
#include "support/play_test.h"

namespace mirt {
namespace {

class AdCardTest : public PlayTest, public Tracked {};

TEST_F(AdCardTest, TheGameStandsStillBehindTheCardInEveryModeAndRunsOnAfterIt) {
  // What shows each mode's clocks and what they move.
  const std::pair<std::string_view, std::string_view> modes[] = {
      {"adventure", "tank"},    {"rush", "rush"},   {"zen", "tank"},    {"match3", "board"},
      {"match3-rush", "board"}, {"pairs", "board"}, {"arena", "board"}, {"gallery", "board"}};
  for (const auto& [mode, value] : modes) {
    for (const bool isRewarded : {false, true}) {
      SCOPED_TRACE(fmt::format("{} {}", mode, isRewarded ? "rewarded" : "interstitial"));
      Play(fmt::format("start {}\n wait 10", mode));
      isRewarded ? ManagerAds::ShowAdRewarded({*this, [] {}}) : ManagerAds::ShowAdInterstitial();
      Play("step 2");
      const double heldAt = GameTime();
      const json::Node before = Play(fmt::format("get {}", value));
      Play("wait 30\n expect shows.AdCard true");
      EXPECT_EQ(GameTime(), heldAt);
      EXPECT_EQ(platform::NodeToJson(Play(fmt::format("get {}", value))),
                platform::NodeToJson(before));
      Play("press AdCard/ButtonClose\n until-gone AdCard\n wait 1");
      EXPECT_GT(GameTime(), heldAt + 0.5);
    }
  }
}

// What waits on play time goes on in a pause, but not behind the card: neither a coin lying on the
// floor nor a delayed act. Nothing moves from the frame in which the card is asked for.
TEST_F(AdCardTest, PlayTimeStandsStillBehindTheCardFromTheFrameItIsAskedFor) {
  Play(
      "start zen 1\n spawn money.Gem8 0 -1\n wait 3.5\n expect tank.money.0.record.isReachBottom "
      "true");
  bool isDone = false;
  DoDelay(SceneRoot().AddChild("Delaying").Add<Component>(), 1, [&isDone] { isDone = true; });
  ManagerAds::ShowAdInterstitial();
  const double askedAt = GameTime();
  const double playAskedAt = PlayTime();
  Play("step 1");
  EXPECT_EQ(std::pair(GameTime(), PlayTime()), std::pair(askedAt, playAskedAt));
  Play("wait 30\n expect shows.AdCard true\n expect tank.money.0.record.isCollected false");
  EXPECT_FALSE(isDone);
  Play("press AdCard/ButtonClose\n until-gone AdCard\n wait 1.1");
  EXPECT_TRUE(isDone);
  Play("wait 8\n expect tank.money []");
}

}  // namespace
}  // namespace mirt
