/*
 * Reads rigs from text, poses them at chosen instants and checks joints, colours and error
 * messages. Read joins the picture's part names and the rig files into one tree for RigData, and
 * PoseAt samples a clip and solves the pose, after which joints can be asked for.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/data_file.h"
#include "engine/assets/pose.h"

namespace mirt {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr std::string_view kFish = R"(
bone body root 0 -10
bone tail body 20 -10
part spot body hidden
clip swim 1
  body move 0:0,0 1:4,6:linear
  body rotate 0:0 1:90:linear
  spot alpha 0:0 1:1:linear
  spot color 0:#ff0000
  event late 1
  event early 0
clip spin 1
  body rotate 0:350
)";

// Each file is like the one before it.
RigData Read(std::string_view parts, std::initializer_list<std::string_view> files) {
  DataNode gathered = DataNode::Parse(fmt::format("parts {}", parts), "A.svg");
  for (const std::string_view text : files) {
    gathered.children.push_back(DataNode::Parse(text, "A.rig"));
    // The word a file's root node had gives way to the one that marks it as a rig file within the
    // gathered tree.
    gathered.children.back().words = {"file"};
  }
  return RigData::Read("fish/A", gathered);
}

Pose PoseAt(const RigData& rig, std::string_view clip, float seconds) {
  Pose pose(rig);
  pose.Sample(*rig.FindClip(clip), seconds);
  pose.Solve();
  return pose;
}

MATCHER_P2(IsAt, x, y, "") { return Distance(arg, Vec2(x, y)) < 1e-3f; }

TEST(Rig, TurnsClockwiseAndMovesDownAsWritten) {
  const RigData rig = Read("tail body spot", {kFish});
  const int tail = rig.FindBone("tail");
  // Bones are written from the picture's origin with y downwards, not from their parent: 20 -10 is
  // the joint (20, 10).
  EXPECT_THAT(Pose(rig).Joint(tail), IsAt(20, 10));

  const Pose pose = PoseAt(rig, "swim", 1);
  EXPECT_THAT(pose.Joint(rig.FindBone("body")), IsAt(4, 4));
  // The body has moved from (0, 10) to (4, 4). A quarter turn clockwise takes the tail's offset
  // (20, 0) to (0, -20), which gives (4, -16).
  EXPECT_THAT(pose.Joint(tail), IsAt(4, -16));
  // No line names the tail as a part, so it hangs on the bone of the same name.
  EXPECT_EQ(rig.parts[0].bone, tail);
  // Events are put in order of time, though the file has late first.
  EXPECT_EQ(rig.FindClip("swim")->events.front().name, "early");
}

TEST(Rig, WhatAClipLeavesAloneGoesToRest) {
  const RigData rig = Read("tail body spot", {kFish});
  Pose pose = PoseAt(rig, "swim", 0.5f);
  EXPECT_EQ(pose.PartColor(2), (Color{1, 0, 0, 0.5f}));
  pose.Sample(*rig.FindClip("spin"), 0);
  pose.Solve();
  // Spin has no track for the spot, so it returns to white and to hidden, which is an alpha of 0.
  EXPECT_EQ(pose.PartColor(2), kWhite.WithAlpha(0));
  EXPECT_THAT(pose.Joint(rig.FindBone("body")), IsAt(0, 10));
}

TEST(Rig, BlendsTheShortWayRound) {
  const RigData rig = Read("tail body spot", {kFish});
  Pose pose = PoseAt(rig, "spin", 0);
  pose.BlendTowards(Pose(rig), 0.5f);
  pose.Solve();
  // 350 degrees clockwise is 10 the other way, and halfway to rest leaves 5. The long way round
  // would give 175 degrees.
  EXPECT_NEAR(AngleOf(pose.BoneTransform(rig.FindBone("body")).xAxis), 5, 1e-3);
}

TEST(Rig, AnHeirReplacesBonesDropsPartsAndBorrowsTracks) {
  const RigData rig = Read("tail body", {kFish, R"(
bone body cart 0 -10
bone cart root 0 0
clip slow 4
  body rotate 0:0
  cart move 0:100,0
  with swim
)"});
  EXPECT_TRUE(rig.FindClip("slow")->events.empty());
  // Swim is stretched from 1 second to 4, so second 2 is its middle and moves the body by 2 and 3
  // down. With the cart's 100 the body is at (102, 7), and the tail 20 further on, since slow's
  // own rotation of 0 goes before the borrowed one.
  EXPECT_THAT(PoseAt(rig, "slow", 2).Joint(rig.FindBone("tail")), IsAt(122, 7));
}

TEST(Rig, NamesWhatIsWrong) {
  // The picture has the single part a, and messages that name a place count lines from 1 in the
  // file at fault.
  const std::pair<const char*, const char*> cases[] = {
      {"", "A.svg:1: the part \"a\" has no bone"},
      {"bone a b 0 0\nbone b a 0 0", "A.rig:1: the parent \"b\""},
      {"part a fin", "no bone \"fin\""},
      {"part a root\npart b root", "A.rig:2: the picture has no part \"b\""},
      {"part a root\nclip c 0", "must last"},
      {"part a root\nclip c 1\n a rotate 0:1", "A.rig:3: there is no bone \"a\""},
      {"part a root\nclip c 1\n root spin 0:1", "\"spin\" is not"},
      {"part a root\nclip c 1\n with d", "no earlier clip \"d\""},
      {"part a root\nclip c 1\n event e 1.5", "\"e\" is outside"}};
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { Read("a", {text}); }, ThrowsMessage<DataError>(HasSubstr(message))) << text;
  }
}

}  // namespace
}  // namespace mirt
