#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/asset_name.h"
#include "engine/assets/clip_event.h"
#include "engine/assets/track.h"

namespace mirt {

struct DataNode;

struct RigBone {
  std::string_view name;
  int parent = -1;
  Vec2 joint;  // At rest, from the rig's origin.
};

struct RigPart {
  std::string_view name;
  Sprite sprite;  // Its pivot is the rig's origin.
  int bone = 0;
  bool isHidden = false;  // At rest.
};

// The track of one property of the bone or part with the index `target`.
template <class T>
struct RigTrack {
  int target;
  Track<T> track;
};

struct RigClip {
  std::string_view name;
  float duration = 0;             // Above zero.
  std::vector<ClipEvent> events;  // In order of time.

  std::vector<RigTrack<Vec2>> moves;
  std::vector<RigTrack<float>> rotations;
  std::vector<RigTrack<Vec2>> scales;
  std::vector<RigTrack<float>> alphas;
  std::vector<RigTrack<Color>> colors;
};

// A cut-out character, in canvas pixels with y up and in degrees counter-clockwise. All its names
// last as long as the program. `Pose` (pose.h) sets it in motion.
struct RigData {
  std::vector<RigBone> bones;  // "root" is first, and parents come before their children.
  std::vector<RigPart> parts;  // In draw order.
  std::vector<RigClip> clips;

  // Reads a rig as the baker gathers it: a line "parts" with the groups of its picture, then a
  // line "file" above the lines of each .rig file, those that it is `like` first. Throws
  // `DataError`.
  static RigData Read(std::string_view name, const DataNode& gathered);

  // -1 or null when there is none of that name.
  int FindBone(std::string_view name) const;
  int FindPart(std::string_view name) const;
  const RigClip* FindClip(std::string_view name) const;
};

// Loads the baked rig at the first call and keeps it. Null, with one logged error, for an unknown
// name.
const RigData* FindRig(RigName name);

}  // namespace mirt
