/*
 * Builds a rig from the gathered lines of its own file and of those that it is `like`. A later
 * line overrules an earlier one of the same name, which is how a rig changes what it inherits.
 * Bones are read first, since parts and tracks refer to them by index, then parts, then clips in
 * their written order, so that a clip can borrow from those before it. A bad line ends the reading
 * through `Fail`.
 */
#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "engine/assets/data_file.h"
#include "engine/assets/rig_data.h"

namespace mirt {
namespace {

// The files have y pointing down, while a rig has it pointing up. Joints and moves are multiplied
// by this, and rotations change sign to match.
constexpr Vec2 kFlipY{1, -1};

struct Line {
  const DataNode* node;
  // Comes through `like`, so it may speak of a part that this rig's picture does without.
  bool isInherited;
};

// The lines point into `gathered`, which must outlive them.
std::vector<Line> LinesOf(const DataNode& gathered) {
  std::vector<Line> lines;
  // The line "parts" is among these children too, but its groups are words, not lines below it, so
  // it adds nothing.
  for (const DataNode& file : gathered.children) {
    for (const DataNode& node : file.children) {
      const std::string& keyword = node.Keyword();
      if (keyword != "bone" && keyword != "part" && keyword != "clip") {
        node.Fail(fmt::format("\"{}\" is not bone, part or clip", keyword));
      }
      if (keyword != "clip" && !node.children.empty()) {
        node.children.front().Fail("only a clip has lines indented below it");
      }
      // The rig's own file is gathered last, so whatever is in another file is inherited.
      lines.push_back({&node, &file != &gathered.children.back()});
    }
  }
  return lines;
}

// The last line with that keyword for each name.
std::vector<Line> Latest(const std::vector<Line>& lines, std::string_view keyword) {
  std::vector<Line> latest;
  for (const Line& line : lines) {
    if (line.node->Keyword() != keyword) continue;
    // The newer line goes to the end and does not take the old one's place, so the result is in
    // the order of the last mentions.
    std::erase_if(latest, [&](const Line& old) { return old.node->Word(1) == line.node->Word(1); });
    latest.push_back(line);
  }
  return latest;
}

// Strict for inherited lines too: bones come from the lines themselves, so those of a `like` rig
// are present, whereas parts depend on the picture.
int RequireBone(const RigData& rig, const DataNode& node, std::string_view name) {
  const int bone = rig.FindBone(name);
  if (bone < 0) node.Fail(fmt::format("there is no bone \"{}\"", name));
  return bone;
}

// -1 for an inherited line's part that is absent.
int FindPart(const RigData& rig, const Line& line, std::string_view name) {
  const int part = rig.FindPart(name);
  if (part < 0 && !line.isInherited) {
    line.node->Fail(fmt::format("the picture has no part \"{}\"", name));
  }
  return part;
}

// A replaced bone may hang on one that was written after it, so the order is worked out here.
void ReadBones(RigData& rig, std::vector<Line> waiting) {
  rig.bones.push_back({.name = "root"});
  while (!waiting.empty()) {
    // Each round places the first bone whose parent is already there, so a parent gets the lower
    // index, as `Pose::Solve` needs. With a hand on an arm and the arm on the root, the arm goes
    // first even if written second. When no bone can be placed, a parent is missing or some bones
    // hang on each other in a ring.
    const auto next = std::ranges::find_if(
        waiting, [&](const Line& line) { return rig.FindBone(line.node->Word(2)) >= 0; });
    if (next == waiting.end()) {
      const DataNode& node = *waiting.front().node;
      node.Fail(fmt::format("the parent \"{}\" is no bone that leads to the root", node.Word(2)));
    }
    const DataNode& node = *next->node;
    if (node.Word(1) == "root") node.Fail("the bone \"root\" is always at the origin");
    rig.bones.push_back({Intern(node.Word(1)), rig.FindBone(node.Word(2)),
                         Vec2{node.Number(3), node.Number(4)} * kFlipY});
    waiting.erase(next);
  }
}

void ReadParts(RigData& rig, std::string_view rigName, const DataNode& groups,
               const std::vector<Line>& lines) {
  // Word 0 is the keyword. A part starts on the bone of its own name, or at -1 when there is none,
  // until a part line says otherwise.
  for (std::size_t i = 1; i < groups.words.size(); ++i) {
    const std::string_view name = Intern(groups.words[i]);
    rig.parts.push_back(
        {name, Sprite::Named(fmt::format("rigs/{}.{}", rigName, name)), rig.FindBone(name)});
  }
  for (const Line& line : lines) {
    const DataNode& node = *line.node;
    const int index = FindPart(rig, line, node.Word(1));
    // Skipped before its bone is looked up, as there is nothing to hang on it.
    if (index < 0) continue;
    RigPart& part = rig.parts[index];
    part.bone = RequireBone(rig, node, node.Word(2));
    part.isHidden = node.words.size() > 3;
    if (part.isHidden && node.Word(3) != "hidden") node.Fail("only \"hidden\" may follow the bone");
  }
  // Checked only now, because a part line may have given a bone to a part without a namesake.
  for (const RigPart& part : rig.parts) {
    if (part.bone < 0) groups.Fail(fmt::format("the part \"{}\" has no bone", part.name));
  }
}

// Keeps one track for each target, the latest. The reference is good only until the vector next
// changes, so callers adjust the track at once.
template <class T>
Track<T>& SetTrack(std::vector<RigTrack<T>>& tracks, int target, Track<T> track) {
  std::erase_if(tracks, [&](const RigTrack<T>& old) { return old.target == target; });
  tracks.push_back({target, std::move(track)});
  return tracks.back().track;
}

void ReadTrack(const RigData& rig, RigClip& clip, const Line& line) {
  const DataNode& node = *line.node;
  const std::string& target = node.Word(0);
  const std::string& property = node.Word(1);
  // The values start at word 2, after the target and the property. `rest` is what a wave swings
  // around; keys don't use it.
  const auto read = [&]<class T>(T rest) { return Track<T>::Read(node, 2, clip.duration, rest); };
  if (property == "move") {
    SetTrack(clip.moves, RequireBone(rig, node, target), read(Vec2{})).Multiply(kFlipY);
  } else if (property == "rotate") {
    // Flipping y turns clockwise into counter-clockwise, so a written 30 becomes -30.
    SetTrack(clip.rotations, RequireBone(rig, node, target), read(0.0f)).Multiply(-1);
  } else if (property == "scale") {
    SetTrack(clip.scales, RequireBone(rig, node, target), read(Vec2{1, 1}));
  } else if (property == "alpha") {
    const int part = FindPart(rig, line, target);
    if (part >= 0) SetTrack(clip.alphas, part, read(rig.parts[part].isHidden ? 0.0f : 1.0f));
  } else if (property == "color") {
    const int part = FindPart(rig, line, target);
    if (part >= 0) SetTrack(clip.colors, part, read(kWhite));
  } else {
    node.Fail(fmt::format("\"{}\" is not move, rotate, scale, alpha or color", property));
  }
}

// Each track is copied before it is stretched, so the clip that lends it keeps its own timing.
template <class T>
void Borrow(std::vector<RigTrack<T>>& tracks, const std::vector<RigTrack<T>>& from, float stretch) {
  for (const auto& [target, track] : from) SetTrack(tracks, target, track).Stretch(stretch);
}

void ReadWith(const RigData& rig, RigClip& clip, const DataNode& node) {
  // The clip being read is not in `rig.clips` yet, so a clip may borrow from an earlier one of its
  // own name and so extend an inherited version. Events are not borrowed.
  const RigClip* other = rig.FindClip(node.Word(1));
  if (!other) node.Fail(fmt::format("there is no earlier clip \"{}\"", node.Word(1)));
  // A clip of 2 seconds that borrows from one of 0.5 stretches by 4, so a key at 0.25 moves to 1.
  const float stretch = clip.duration / other->duration;
  Borrow(clip.moves, other->moves, stretch);
  Borrow(clip.rotations, other->rotations, stretch);
  Borrow(clip.scales, other->scales, stretch);
  Borrow(clip.alphas, other->alphas, stretch);
  Borrow(clip.colors, other->colors, stretch);
}

ClipEvent ReadEvent(const DataNode& node, float duration) {
  const ClipEvent event{Intern(node.Word(1)), node.Number(2)};
  // Both ends count as inside, so an event may fall at 0 or exactly at the duration.
  if (event.seconds < 0 || event.seconds > duration) {
    node.Fail(fmt::format("the event \"{}\" is outside its clip", event.name));
  }
  return event;
}

void ReadClip(RigData& rig, const Line& line) {
  RigClip clip{.name = Intern(line.node->Word(1)), .duration = line.node->Number(2)};
  // Durations are divided by later, for waves and for borrowed tracks.
  if (clip.duration <= 0) line.node->Fail("a clip must last longer than 0 seconds");
  // All borrowing comes first, so the clip's own tracks replace borrowed ones wherever the `with`
  // line stands. Among several, the last to lend a track wins.
  for (const DataNode& node : line.node->children) {
    if (node.Keyword() == "with") ReadWith(rig, clip, node);
  }
  for (const DataNode& node : line.node->children) {
    if (!node.children.empty()) node.children.front().Fail("the line is indented too far");
    if (node.Keyword() == "event") {
      const ClipEvent event = ReadEvent(node, clip.duration);
      // Goes in after events of the same time, so these keep the order in which they are written.
      clip.events.insert(
          std::ranges::upper_bound(clip.events, event.seconds, {}, &ClipEvent::seconds), event);
    } else if (node.Keyword() != "with") {
      ReadTrack(rig, clip, {&node, line.isInherited});
    }
  }

  // A clip of a known name is replaced as a whole and keeps its index; a new one goes to the end.
  const auto old = std::ranges::find(rig.clips, clip.name, &RigClip::name);
  (old == rig.clips.end() ? rig.clips.emplace_back() : *old) = std::move(clip);
}

}  // namespace

RigData RigData::Read(std::string_view name, const DataNode& gathered) {
  const std::vector<Line> lines = LinesOf(gathered);
  RigData rig;
  ReadBones(rig, Latest(lines, "bone"));
  ReadParts(rig, name, gathered.Require("parts"), Latest(lines, "part"));
  // Goes through every clip line, not just the latest of each name, since a later version may
  // borrow from the one that it replaces.
  for (const Line& line : lines) {
    if (line.node->Keyword() == "clip") ReadClip(rig, line);
  }
  return rig;
}

}  // namespace mirt
