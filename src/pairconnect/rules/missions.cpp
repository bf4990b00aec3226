/*
 * Turns the mission file's tree of lines into missions and their levels, and holds the game's own
 * list. ReadMissions walks the mission entries and hands each line below them to ReadLevels, which
 * appends to the mission being built. Ids are places in the lists, so other code can index by
 * them. Bad input ends the reading through Fail, and no partial list is returned.
 */
#include "pairconnect/rules/missions.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/asset_name.h"
#include "engine/assets/data_file.h"

namespace mirt::pairconnect {
namespace {

// In the order of `MoveMode`.
constexpr std::string_view kModeNames[] = {"still", "left",    "right",   "up",
                                           "down",  "inwards", "outwards"};

// A level's stored key is the two ids with nothing between them: 11 and 2 would read as 1 and 12.
constexpr int kMostMissions = 11;
// Beyond these a tile is too small for a finger.
constexpr int kMostColumns = 14;
constexpr int kMostRows = 7;

MoveMode ReadMode(const DataNode& line, std::string_view word) {
  const auto found = std::ranges::find(kModeNames, word);
  // The code after a Fail relies on its throwing: here an unknown word would otherwise become 7,
  // which is no MoveMode.
  if (found == std::end(kModeNames)) line.Fail(fmt::format("there is no slide \"{}\"", word));
  return static_cast<MoveMode>(found - kModeNames);
}

// One line makes one level for each slide word: "board 6 5 still left" adds two levels of 6 by 5,
// the first Idle and the second Left.
void ReadLevels(const DataNode& line, Mission& mission) {
  constexpr std::size_t kFirstSlide = 3;
  if (line.Keyword() != "board" || line.words.size() <= kFirstSlide || !line.children.empty()) {
    line.Fail("expected: board COLUMNS ROWS SLIDE...");
  }
  const int columns = line.Integer(1);
  const int rows = line.Integer(2);
  if (columns < 1 || columns > kMostColumns || rows < 1 || rows > kMostRows) {
    line.Fail(fmt::format("a board has 1 to {} columns and 1 to {} rows", kMostColumns, kMostRows));
  }
  // Either side may be odd, but not both: 7 by 4 gives 14 pairs, while 7 by 5 would leave one tile
  // over.
  if (columns * rows % 2 != 0) line.Fail("an odd number of tiles cannot be paired");

  for (std::size_t i = kFirstSlide; i < line.words.size(); ++i) {
    mission.levels.push_back({.MissionID = mission.ID,
                              .ID = static_cast<int>(mission.levels.size()),
                              .width = columns,
                              .height = rows,
                              .moveMode = ReadMode(line, line.words[i])});
  }
}

}  // namespace

std::vector<Mission> ReadMissions(const DataNode& file) {
  std::vector<Mission> missions;
  for (const DataNode& entry : file.children) {
    if (entry.Keyword() != "mission" || entry.words.size() != 3) {
      entry.Fail("expected: mission NAME PICTURE");
    }
    const int id = static_cast<int>(missions.size());
    if (id == kMostMissions) entry.Fail("with more missions the stored keys would collide");
    // LevelAfter takes the first level of the next mission without looking whether there is one.
    if (entry.children.empty()) entry.Fail("the mission has no level");

    Mission mission{.ID = id, .missionName = entry.Word(1), .emblem = entry.Word(2)};
    for (const DataNode& line : entry.children) ReadLevels(line, mission);
    missions.push_back(std::move(mission));
  }
  if (missions.empty()) file.Fail("there is no mission");
  return missions;
}

const std::vector<Mission>& Missions() {
  // Built once and never changed, so references and Level pointers into it stay valid while the
  // game runs.
  static const auto missions = ReadMissions(DataNode::Load(AssetPath("levels/pairs/all.missions")));
  return missions;
}

}  // namespace mirt::pairconnect
