/*
 * Derives from a level's number what it is about and how hard it is. Campaign levels take their
 * chapter, twists and main goal from a table, by tens, and chance adds a returning twist or a
 * second goal. The random numbers are seeded with the level, so the same number gives the same
 * plan each time. Levels after the campaign are rushes, which cycle through a short list of twists
 * at a fixed difficulty.
 */
#include "levelgen/plan.h"

#include <algorithm>

#include "engine/base/random.h"

namespace mirt::levelgen {
namespace {

constexpr int kChapterLength = 10;
// How much of the difficulty comes from the place in the chapter, and not in the campaign.
constexpr float kToothHeight = 0.35f;
constexpr float kRushDifficulty = 0.2f;
// Places in a chapter, from 0.
constexpr int kFirstMixedPlace = 3;
// The fifth level of each chapter is played against the clock, and second goals come after it.
constexpr int kTimedPlace = 4;
constexpr int kLastPlace = kChapterLength - 1;

// Neither list may be empty: the first twist is what later chapters can bring back, and the place
// is divided by the number of goals. With five goals, the sixth level starts again at the first.
struct Chapter {
  std::string_view name;
  std::vector<Twist> twists;
  std::vector<Goal> goals;  // Taken in turn.
};

using enum Goal;

// The position in this table is the chapter's place in the campaign, so moving a row changes the
// plans of the levels it passes.
const Chapter kChapters[] = {
    {"Breakwaters", {Twist::Walls}, {Colors, Ice, Crates, Treasure, Score, Ingredients}},
    {"The rocky shore", {Twist::Rocks}, {Colors, Crates, Ice, Bonuses, Fossils, Treasure}},
    {"Fishing grounds", {Twist::Nets}, {Ice, Colors, Ingredients, Treasure, Crates, Jelly}},
    {"The sponge garden", {Twist::Sponges}, {Ingredients, Ice, Score, Jelly, Colors, Treasure}},
    {"Flotsam", {Twist::Gifts}, {Bonuses, Jelly, Crates, Ice, Score, Treasure}},
    {"Trade winds", {Twist::Current}, {Colors, Ingredients, Ice, Crates, Treasure, Jelly}},
    {"Murky water", {Twist::Ink}, {Colors, Treasure, Ice, Ingredients, Crates, Score}},
    {"The fossil bed", {Twist::Fossils}, {Fossils, Ice, Ingredients, Crates, Colors, Jelly}},
    {"Twin pools", {Twist::Teleports}, {Ingredients, Colors, Ice, Crates, Score, Treasure}},
    {"The minefield", {Twist::Bombs}, {Colors, Crates, Score, Ice, Bonuses, Ingredients}},
    {"Island hopping", {Twist::Boards}, {Ice, Crates, Ingredients, Treasure, Ice, Jelly}},
    {"The octopus's den", {Twist::Octopus}, {Colors, Ice, Fossils, Treasure, Score, Crates}},
    {"Eddies", {Twist::Eddies}, {Colors, Ice, Jelly, Ingredients, Crates, Treasure}},
    {"The wreck", {Twist::Rocks, Twist::Nets}, {Treasure, Crates, Bonuses, Ice, Colors, Fossils}},
    {"Sea caves", {Twist::Teleports, Twist::Sponges}, {Ice, Ingredients, Jelly, Fossils, Colors}},
    {"The maze", {Twist::Current, Twist::Walls}, {Crates, Treasure, Ingredients, Ice, Score}},
    {"The trench", {Twist::Ink, Twist::Bombs}, {Score, Ice, Crates, Ingredients, Colors, Treasure}},
    {"The last voyage", {Twist::Boards, Twist::Gifts}, {Jelly, Treasure, Crates, Ingredients, Ice}},
};
// 20 hand-made levels and 18 chapters of 10 make 200. It stops the build when a chapter is added
// or removed without changing the length of the campaign, which would leave levels with no
// chapter.
static_assert(kHandMadeLevels + std::size(kChapters) * kChapterLength == match3::kCampaignLevels);

// They go with any other, so they return once their own chapter is over.
constexpr Twist kReturning[] = {Twist::Walls,   Twist::Nets, Twist::Sponges, Twist::Gifts,
                                Twist::Current, Twist::Ink,  Twist::Fossils};

// The rush is for the leaderboard: open boards, rich in bonus pieces.
constexpr Twist kRushTwists[] = {Twist::Gifts, Twist::Sponges, Twist::Current,
                                 Twist::Nets,  Twist::Eddies,  Twist::Teleports};

// Level 21 is at place 0 and level 30 at place 9. This agrees with the chapter's index only
// because the number of hand-made levels is a multiple of the chapter length.
int PlaceOf(int level) { return (level - 1) % kChapterLength; }

// Looks at the first twist of each chapter already over. One that has led two of them is in the
// list twice, and so has twice the share when one is picked.
std::vector<Twist> ReturningBefore(int chapter) {
  std::vector<Twist> twists;
  for (int i = 0; i < chapter; ++i) {
    const Twist twist = kChapters[i].twists.front();
    if (std::ranges::count(kReturning, twist) > 0) twists.push_back(twist);
  }
  return twists;
}

Plan PlanCampaign(int level) {
  // Level 47 gives (47 - 21) / 10 = 2, "Fishing grounds". Its place is 6, and with six goals that
  // wraps round to the first, `Ice`.
  const int index = (level - kHandMadeLevels - 1) / kChapterLength;
  const int place = PlaceOf(level);
  const Chapter& chapter = kChapters[index];
  Plan plan{chapter.name,
            DifficultyOf(level),
            {chapter.goals[place % std::ssize(chapter.goals)]},
            chapter.twists};

  // The draws below depend on their order: one more or one fewer changes those that follow, and
  // with them the plans of existing levels.
  Random random(level);
  const std::vector<Twist> returning = ReturningBefore(index);
  // The chance grows with the difficulty, from 0.3 up to 1 at a difficulty of 0.7. The twist
  // picked may be one that the chapter has already, which `Has` does not notice.
  if (place >= kFirstMixedPlace && !returning.empty() && random.Chance(0.3f + plan.difficulty)) {
    plan.twists.push_back(random.Pick(returning));
  }
  if (place == kTimedPlace) plan.twists.push_back(Twist::Clock);
  // Goals for score and jelly, and levels of several boards, stand alone.
  if (place > kTimedPlace && !plan.Has(Score) && !plan.Has(Jelly) && !plan.Has(Twist::Boards)) {
    // Crates give way to ice when the level already has them. If the choice is still a goal that
    // the level has, it keeps just the one.
    const Goal second = random.Chance(0.5f) ? Colors : plan.Has(Crates) ? Ice : Crates;
    const bool isWanted = place == kLastPlace || random.Chance(plan.difficulty);
    if (isWanted && !plan.Has(second)) plan.goals.push_back(second);
  }
  return plan;
}

Plan PlanRush(int level) {
  // Levels 201 to 206 take the six in turn and 207 starts again. The first is `Gifts`, which each
  // rush has anyway.
  const Twist twist = kRushTwists[(level - match3::kCampaignLevels - 1) % std::size(kRushTwists)];
  return {"Rush", kRushDifficulty, {Score}, {Twist::Clock, Twist::Gifts, twist}};
}

}  // namespace

bool Plan::Has(Goal goal) const { return std::ranges::count(goals, goal) > 0; }
bool Plan::Has(Twist twist) const { return std::ranges::count(twists, twist) > 0; }

float DifficultyOf(int level) {
  if (IsRushLevel(level)) return kRushDifficulty;
  const float progress = static_cast<float>(level) / match3::kCampaignLevels;
  if (level <= kHandMadeLevels) return progress;
  // Level 30 has a progress of 0.15 and is last in its chapter, so it gets 0.15 + 0.35 * 0.85,
  // about 0.45. Level 31 starts the next chapter and drops to about 0.10. Level 200 reaches 1.
  return Lerp(progress, static_cast<float>(PlaceOf(level)) / kLastPlace, kToothHeight);
}

Plan PlanOf(int level) { return IsRushLevel(level) ? PlanRush(level) : PlanCampaign(level); }

}  // namespace mirt::levelgen
