#pragma once

#include <string>
#include <vector>

#include "pairconnect/rules/slides.h"

namespace mirt {
struct DataNode;
}

namespace mirt::pairconnect {

struct Level {
  int MissionID = 0;
  int ID = 0;     // Its place in the mission.
  int width = 0;  // In tiles, without the ring.
  int height = 0;
  MoveMode moveMode = MoveMode::Idle;
};

struct Mission {
  int ID = 0;
  std::string missionName;  // The key of its text.
  std::string emblem;       // The name of its picture.
  std::vector<Level> levels;
};

// Throws `DataError`. docs/content.md describes the file.
std::vector<Mission> ReadMissions(const DataNode& file);

// The game's own, read at the first call.
const std::vector<Mission>& Missions();

}  // namespace mirt::pairconnect
