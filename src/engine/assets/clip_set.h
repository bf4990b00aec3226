#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/asset_name.h"
#include "engine/assets/clip_event.h"
#include "engine/assets/track.h"

namespace mirt {

// How a clip moves one scene object, relative to how the clip finds it.
struct ObjectTracks {
  std::string_view path;  // From the player's object; "." is that object itself.
  std::optional<Track<Vec2>> move;
  std::optional<Track<float>> rotate;
  std::optional<Track<Vec2>> scale;
  std::optional<Track<float>> alpha;
  std::optional<Track<Color>> color;
};

struct ObjectClip {
  std::string_view name;
  float duration = 0;
  bool loops = false;
  std::string_view next;  // Follows when this one ends.
  std::vector<ObjectTracks> targets;
  std::vector<ClipEvent> events;  // In order of time.
};

// The clips of one .clips file, with y up and in degrees counter-clockwise.
struct ClipSet {
  std::vector<ObjectClip> clips;

  // Throws `DataError`.
  static ClipSet Read(const DataNode& file);

  const ObjectClip* Find(std::string_view name) const;
};

// Loads it at the first call and keeps it. Null, with one logged error, for an unknown name.
const ClipSet* FindClips(ClipsName name);

}  // namespace mirt
