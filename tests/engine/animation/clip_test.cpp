/*
 * Plays rig clips and object clips and checks which events and completions are heard, and in what
 * order. Listen connects a player's two signals to one list, heard, so that a single comparison
 * covers both the events and the ends of clips.
 */
#include <string>
#include <vector>

#include "engine/animation/clip_player.h"
#include "engine/animation/rig.h"
#include "engine/assets/data_file.h"
#include "support/engine_test.h"

namespace mirt {
namespace {

using testing::ElementsAre;

class ClipTest : public EngineTest {
 protected:
  template <class Player>
  Player& Listen(Player& player) {
    player.onEvent.Connect(player, [this](std::string_view event) { heard.emplace_back(event); });
    player.onComplete.Connect(
        player, [this](std::string_view clip) { heard.push_back("end of " + std::string(clip)); });
    return player;
  }

  std::vector<std::string> heard;
};

TEST_F(ClipTest, ARigEventOnTheLastInstantFiresOnceBeforeTheCompletion) {
  Rig& rig = Listen(Make().Add<Rig>("fish/Guppy"_rig));
  const RigClip& eat = *FindRig(rig.Name())->FindClip("eat");
  // The test means something only while the last event of this clip lies exactly on its end.
  ASSERT_EQ(eat.events.back().seconds, eat.duration);
  rig.PlayOnce("eat");
  RunFor(3);
  EXPECT_THAT(heard, ElementsAre("now-eat", "done-eat", "end of eat"));
}

TEST_F(ClipTest, ARigClipFiresWhileItBlendsOutButNotWhenSoughtThrough) {
  Rig& rig = Listen(Make().Add<Rig>("fish/Guppy"_rig));
  const float bite = FindRig(rig.Name())->FindClip("eat")->events.front().seconds;
  rig.PlayOnce("eat");
  // The seek stops just short of the bite, so the event falls due after swim has taken over. The
  // 2.5 rounds of swim then give two ends, and eat reports neither its later event nor its end.
  rig.Seek(bite - 0.05f);
  rig.Loop("swim");
  RunFor(FindRig(rig.Name())->FindClip("swim")->duration * 2.5f);
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("now-eat", "end of swim", "end of swim"));

  rig.PlayOnce("eat");
  // Seeking onto the very instant of an event passes it by: now-eat is not heard.
  rig.Seek(bite);
  RunFor(3);
  EXPECT_THAT(heard, ElementsAre("done-eat", "end of eat"));
}

TEST_F(ClipTest, AnObjectClipIsRelativeIsUndoneByTheNextAndSkipsNoRoundOfALongFrame) {
  const ClipSet clips = ClipSet::Read(DataNode::Parse(R"(
clip hop 1
  Body move 0:0,0 1:0,-216:linear
  then tick
clip tick 0.04 loop
  event first 0
)",
                                                      "test.clips"));
  SceneObject& object = Make();
  SceneObject& body = object.AddChild("Body");
  body.SetLocalPosition({5, 5});
  Listen(object.Add<ClipPlayer>(clips)).Play("hop");
  RunFor(0.5f);
  // Halfway through hop the offset is -108, which lifts the body by 1 from where it stood: 108
  // units of the file make one of the scene, and down is positive in the file.
  EXPECT_NEAR(body.Position().y, 6, 0.001f);
  while (heard.empty()) Step();
  // Nothing in tick moves Body, so its start puts the body back.
  EXPECT_EQ(body.Position(), Vec2(5, 5));
  // One frame of 0.09 covers two whole rounds of 0.04 and enters a third, hence two more ends,
  // each followed by the event at 0.
  engine.RunFrame(0.09f);
  EXPECT_THAT(heard,
              ElementsAre("end of hop", "first", "end of tick", "first", "end of tick", "first"));
}

}  // namespace
}  // namespace mirt
