/*
 * Reads tracks of keys or waves from one line of text and samples them, between the keys as well
 * as before the first and after the last. Read fixes the length at 2 seconds, so a key at 2.1 is
 * past the end.
 */
#include "engine/assets/track.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/data_file.h"

namespace mirt {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

template <class T>
Track<T> Read(std::string_view words, T rest = {}) {
  return Track<T>::Read(DataNode::Parse(words, "a.clips").children.front(), 0, 2, rest);
}

TEST(Track, TheCurveOfAKeyLeadsToIt) {
  const auto track = Read<float>("0.5:10 1:20:linear 1.5:0:hold 2:8");
  // The linear key at 1 makes 0.6 a fifth of the way from 10 to 20: 12. The last key names no
  // curve and gets a cosine ease: a quarter of the way in, it has covered 0.1464 of 8.
  const std::pair<float, float> samples[] = {{0, 10},   {0.6f, 12},         {1, 20}, {1.49f, 20},
                                             {1.5f, 0}, {1.625f, 1.17157f}, {2, 8},  {9, 8}};
  for (const auto& [seconds, value] : samples) {
    EXPECT_NEAR(track.Sample(seconds), value, 1e-4) << seconds;
  }
}

TEST(Track, TwoKeysAtOneInstantJump) {
  const auto track = Read<Vec2>("0:0 1:2,4:linear 1:7");
  EXPECT_EQ(track.Sample(0.5f), Vec2(1, 2));
  // The later key wins at the shared instant, and its single number serves for both x and y.
  EXPECT_EQ(track.Sample(1), Vec2(7, 7));
}

TEST(Track, AWaveSwingsAroundRestAndStretches) {
  auto track = Read<float>("wave 3 2 0.25", 1);
  // The swing of 3 around a rest of 1 starts at its top, and two rounds in 2 seconds put the
  // bottom at 0.5.
  EXPECT_NEAR(track.Sample(0), 4, 1e-4);
  EXPECT_NEAR(track.Sample(0.5f), -2, 1e-4);
  track.Stretch(2);
  EXPECT_NEAR(track.Sample(1), -2, 1e-4);
}

TEST(Track, NamesWhatIsWrong) {
  const std::pair<const char*, const char*> cases[] = {
      {"1", "not seconds:value"},  {"0:x", "not a number"},   {"0:1:wobble", "not a curve"},
      {"1:0 0:0", "out of order"}, {"2.1:0", "past the end"}, {"0:1,2,3", "not x,y"},
      {"wave", "a.clips:1"}};
  for (const auto& [words, message] : cases) {
    EXPECT_THAT([&] { Read<Vec2>(words); }, ThrowsMessage<DataError>(HasSubstr(message))) << words;
  }
}

}  // namespace
}  // namespace mirt
