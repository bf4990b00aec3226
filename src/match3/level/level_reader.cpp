/*
 * Turns a parsed level file into `LevelData` and rejects levels that break the rules between goals
 * and boards. `ReadLevel` first settles the colour limit and the lines that must be there, then
 * hands each child line to `ReadLine`, and checks the goals once everything is in place. Errors
 * travel as `DataError` up to `LoadForPlay`, which turns them into a log entry and an empty
 * result.
 */
#include "match3/level/level_reader.h"

#include <algorithm>
#include <utility>

#include "engine/assets/asset_name.h"
#include "engine/assets/data_file.h"
#include "engine/base/log.h"
#include "match3/level/board_reader.h"
#include "match3/level/words.h"

namespace mirt::match3 {
namespace {

constexpr int kFewestColors = 3;
constexpr int kLargestAmount = 999;
constexpr int kLargestScore = 9'999'999;
constexpr std::size_t kMostGoals = 4;

constexpr std::pair<std::string_view, Lesson> kLessons[] = {{"match", Lesson::Match},
                                                            {"striped", Lesson::Striped},
                                                            {"package", Lesson::Package},
                                                            {"time-bomb", Lesson::TimeBomb}};

// "stars" and "score" share a kind; `ReadGoal` tells them apart by looking at the word again and
// sets `ShowTheScore`.
constexpr std::pair<std::string_view, TargetKind> kGoals[] = {
    {"collect", TargetKind::CollectItems}, {"stars", TargetKind::Stars},
    {"score", TargetKind::Stars},          {"sugar", TargetKind::SugarSquare},
    {"solid", TargetKind::SolidBlock},     {"jelly", TargetKind::JellyBlock},
    {"buried", TargetKind::Marshmello}};

// Matches the word after the keyword against a table. There is no return after the loop, so this
// relies on `Fail` throwing.
template <class T, std::size_t kCount>
T ReadChoice(const DataNode& line, const std::pair<std::string_view, T> (&choices)[kCount]) {
  for (const auto& [word, value] : choices) {
    if (word == line.Word(1)) return value;
  }
  line.Fail(fmt::format("there is no {} \"{}\"", line.Keyword(), line.Word(1)));
}

TargetObject ReadGoal(const DataNode& line, int colorLimit) {
  TargetObject goal{.kind = ReadChoice(line, kGoals)};
  // Counts the words used so far, starting with the keyword and the goal's name. Each further
  // value read moves it on, so it ends as the exact length the line must have without "play-on".
  std::size_t length = 2;
  if (goal.kind == TargetKind::CollectItems) {
    goal.piece = ReadPiece(line, length++, colorLimit);
    goal.count = ReadInRange(line, length++, 1, kLargestAmount);
    if (goal.piece.type == ItemsTypes::INGREDIENT) {
      // The file has no word of its own for this kind: collecting "i0" becomes an `Ingredients`
      // goal.
      goal.kind = TargetKind::Ingredients;
    } else if ((goal.piece.type == ItemsTypes::NONE) == (goal.piece.color == kAnyColor)) {
      // Both sides equal means both or neither were given. "3" has a colour and no kind, and "?p"
      // a kind and no colour, so they pass; "3h" names both and "?" names neither, so they fail.
      line.Fail("a goal asks for either a colour or a kind");
    }
  } else if (goal.kind == TargetKind::Stars) {
    goal.count = ReadInRange(line, length++, 1, 3);
    goal.ShowTheScore = line.Word(1) == "score";
  }
  goal.NotFinishUntilMoveOut = line.words.back() == "play-on";
  // The flag adds 1 when set: "goal collect 3 10 play-on" has 5 words, 4 plus 1. A line without it
  // must have just 4.
  if (line.words.size() != length + goal.NotFinishUntilMoveOut) line.Fail("the line is too long");
  return goal;
}

// Applies one line to the level. Goals and boards are appended in file order, while a repeated
// line of another kind overwrites the earlier values.
void ReadLine(const DataNode& line, LevelData& level) {
  const std::string& keyword = line.Keyword();
  if (keyword == "moves" || keyword == "seconds") {
    level.limitType = keyword == "moves" ? LIMIT::MOVES : LIMIT::TIME;
    level.limit = ReadInRange(line, 1, 1, kLargestAmount);
  } else if (keyword == "stars") {
    level.star1 = ReadInRange(line, 1, 1, kLargestScore);
    // Each score is the lower bound of the next, so the three never decrease, though they may be
    // equal.
    level.star2 = ReadInRange(line, 2, level.star1, kLargestScore);
    level.star3 = ReadInRange(line, 3, level.star2, kLargestScore);
  } else if (keyword == "lesson") {
    level.selectedTutorial = ReadChoice(line, kLessons);
  } else if (keyword == "marmalade") {
    level.enableMarmalade = true;
  } else if (keyword == "goal") {
    level.targets.push_back(ReadGoal(line, level.colorLimit));
  } else if (keyword == "board") {
    level.fields.push_back(ReadBoard(line, level.colorLimit));
  } else if (keyword != "colors") {
    // "colors" is let through without work because `ReadLevel` has already read it.
    line.Fail(fmt::format("a level has no \"{}\"", keyword));
  }
}

bool HasLayer(const FieldData& field, SquareTypes layer) {
  return std::ranges::any_of(field.levelSquares.Coords(), [&](Coord at) {
    return std::ranges::count(field.levelSquares[at].blocks, layer) > 0;
  });
}

// Needs the whole level, since goals may be written before the boards they are counted on.
void CheckGoals(const DataNode& file, const LevelData& level) {
  if (level.targets.empty() || level.targets.size() > kMostGoals) {
    file.Fail(fmt::format("a level has from 1 to {} goals", kMostGoals));
  }
  for (const TargetObject& goal : level.targets) {
    // Only goals counted from the boards can come to 0, as written counts and star scores start at
    // 1. For jelly this means no cell is left to cover.
    if (level.AmountOf(goal) == 0) file.Fail("a goal has nothing on the boards to collect");
  }
  for (const FieldData& field : level.fields) {
    // Checked board by board: one board without jelly fails a level with the jelly goal, and one
    // with jelly fails a level without it.
    if (HasLayer(field, SquareTypes::JellyBlock) != level.HasTarget(TargetKind::JellyBlock)) {
      file.Fail("the jelly goal needs jelly on every board, and jelly needs that goal");
    }
    if (HasLayer(field, SquareTypes::BigBlock) && !level.HasTarget(TargetKind::Marshmello)) {
      file.Fail("what is buried needs its goal");
    }
  }
  // `back()` needs at least one board, which the required "board" line provides.
  if (level.fields.back().switchSublevelNoMatch) file.Fail("the last board cannot move on");
}

}  // namespace

LevelData ReadLevel(const DataNode& file) {
  LevelData level;
  // Read ahead of the loop because goals and boards check their colours against it, so "colors"
  // may stand anywhere in the file.
  level.colorLimit = ReadInRange(file.Require("colors"), 1, kFewestColors, kColorCount);
  // The two negations are equal when both lines are there or both are missing, and either case is
  // refused.
  if (!file.Find("moves") == !file.Find("seconds")) file.Fail("give either moves or seconds");
  file.Require("stars");
  file.Require("board");
  for (const DataNode& line : file.children) ReadLine(line, level);
  CheckGoals(file, level);
  return level;
}

std::optional<LevelData> LoadingManager::LoadForPlay(int level) {
  try {
    LevelData data =
        ReadLevel(DataNode::Load(AssetPath(fmt::format("levels/match3/Level_{}.level", level))));
    // The number comes from the caller; `ReadLevel` leaves it at 0.
    data.levelNum = level;
    return data;
  } catch (const DataError& error) {
    LogError("Level {} cannot be loaded: {}", level, error.what());
    return std::nullopt;
  }
}

}  // namespace mirt::match3
