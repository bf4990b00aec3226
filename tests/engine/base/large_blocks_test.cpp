#include "engine/base/large_blocks.h"

#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace mirt {
namespace {

constexpr std::size_t kMegabyte = 1 << 20;

// Runs a list of blocks taken ("+name size") and given back ("-name"), in megabytes.
struct Taken {
  LargeBlocks blocks{std::size_t{1} << 30};
  std::map<std::string, std::size_t> places;

  void Take(const std::string& name, double megabytes) {
    const auto place = blocks.Take(static_cast<std::size_t>(megabytes * kMegabyte));
    ASSERT_TRUE(place) << name;
    places[name] = *place;
  }
  void Give(const std::string& name) { ASSERT_GT(blocks.Give(places.at(name)), 0u) << name; }
  std::size_t PlaceOf(const std::string& name) const { return places.at(name) / kMegabyte; }

  void Run(std::string_view script) {
    std::istringstream words{std::string(script)};
    std::string word;
    double megabytes = 0;
    while (words >> word) {
      if (word.starts_with('+') && words >> megabytes) {
        Take(word.substr(1), megabytes);
      } else {
        Give(word.substr(1));
      }
    }
  }
};

TEST(LargeBlocksTest, EachBlockTakesTheLowestPlaceThatItFits) {
  Taken run;
  run.Run("+a 3  +b 1  +c 2  +d 4  -a  -c");
  // Too large for either place, then one for each.
  run.Run("+e 5  +f 2  +g 2");
  EXPECT_EQ(run.PlaceOf("e"), 10u);
  EXPECT_EQ(run.PlaceOf("f"), 0u);
  EXPECT_EQ(run.PlaceOf("g"), 4u);
  EXPECT_EQ(run.blocks.BytesHeld(), 14 * kMegabyte);
}

TEST(LargeBlocksTest, FreePlacesJoinAndTheEndComesDownWithTheHighestBlock) {
  Taken run;
  // b's place joins a's before it and c's after it.
  run.Run("+a 2  +b 2  +c 2  +d 2  -a  -c  -b  +e 6");
  EXPECT_EQ(run.PlaceOf("e"), 0u);
  run.Run("-d  -e");
  EXPECT_EQ(run.blocks.End(), 0u);
  EXPECT_EQ(run.blocks.MostEnd(), 8 * kMegabyte);
  EXPECT_EQ(run.blocks.BytesHeld(), 0u);
}

TEST(LargeBlocksTest, APlaceIsGivenBackOnceAndOnlyWhereABlockStarts) {
  LargeBlocks blocks{8 * LargeBlocks::kGrain};
  const auto first = blocks.Take(1);
  ASSERT_TRUE(first);
  EXPECT_EQ(blocks.SizeAt(*first), LargeBlocks::kGrain);
  EXPECT_EQ(blocks.Give(*first + 1), 0u);
  EXPECT_EQ(blocks.Give(*first), LargeBlocks::kGrain);
  EXPECT_EQ(blocks.Give(*first), 0u);
  EXPECT_EQ(blocks.SizeAt(*first), 0u);
}

TEST(LargeBlocksTest, WhatDoesNotFitIsRefused) {
  LargeBlocks blocks{8 * LargeBlocks::kGrain};
  EXPECT_FALSE(blocks.Take(0));
  EXPECT_FALSE(blocks.Take(9 * LargeBlocks::kGrain));
  ASSERT_TRUE(blocks.Take(5 * LargeBlocks::kGrain));
  EXPECT_FALSE(blocks.Take(4 * LargeBlocks::kGrain));
  EXPECT_TRUE(blocks.Take(3 * LargeBlocks::kGrain));

  // A table full of blocks, and of free places between them.
  LargeBlocks table{std::size_t{1} << 40};
  std::vector<std::size_t> places;
  while (const auto place = table.Take(LargeBlocks::kGrain)) places.push_back(*place);
  ASSERT_EQ(places.size(), std::size_t{LargeBlocks::kMostSpans});
  for (std::size_t i = 0; i < places.size(); i += 2) table.Give(places[i]);
  EXPECT_TRUE(table.Take(LargeBlocks::kGrain));
}

// A scene's pages, freed for the next scene's, with a still picture kept across the change and
// an image unpacked beside each page as it loads: the region reaches no further than the most held
// at once and one image unpacked.
TEST(LargeBlocksTest, ScenesThatComeAndGoReachLittleAboveTheMostHeldAtOnce) {
  const std::vector<std::vector<double>> scenes = {
      {34.4, 19.9, 16.9, 14.4}, {12.5, 9.3, 7.7, 6.3, 5.8},  {34.4, 23, 19, 16.9},
      {19.9, 12.4, 9.3, 5.8},   {34.4, 21, 16.9, 14.4, 6.3}, {12.5, 9.3, 7.7}};
  Taken run;
  std::size_t mostHeld = 0;
  for (std::size_t scene = 0; scene < scenes.size(); ++scene) {
    run.Take("still" + std::to_string(scene), 3.5);
    if (scene > 0) run.Give("still" + std::to_string(scene - 1));
    for (std::size_t page = 0; page < scenes[scene].size(); ++page) {
      run.Take("unpacked", 2.4);
      run.Take(std::to_string(scene) + "/" + std::to_string(page), scenes[scene][page]);
      run.Give("unpacked");
      mostHeld = std::max(mostHeld, run.blocks.BytesHeld());
    }
    for (std::size_t page = 0; page < scenes[scene].size(); ++page) {
      run.Give(std::to_string(scene) + "/" + std::to_string(page));
    }
  }
  EXPECT_LE(run.blocks.MostEnd(), mostHeld + 3 * kMegabyte);
}

}  // namespace
}  // namespace mirt
