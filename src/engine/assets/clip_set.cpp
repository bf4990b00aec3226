/*
 * Turns the line tree of a .clips file into clips and keeps the loaded sets by name. Each line
 * below a clip is an event, the name of the clip that follows, or a track for one object's
 * property. Following clips are checked only once all clips are read, so a clip may name a later
 * one.
 */
#include "engine/assets/clip_set.h"

#include <algorithm>

#include "engine/assets/asset_cache.h"

namespace mirt {
namespace {

// The object's path and the property come before the keys.
constexpr std::size_t kFirstKey = 2;

// Lines with the same path share one entry. The reference holds only until another target is
// added, so it must not be kept beyond the line being read.
ObjectTracks& TargetOf(ObjectClip& clip, std::string_view path) {
  const auto found = std::ranges::find(clip.targets, path, &ObjectTracks::path);
  return found != clip.targets.end() ? *found
                                     : clip.targets.emplace_back(ObjectTracks{Intern(path)});
}

void ReadTrack(const DataNode& line, ObjectClip& clip) {
  ObjectTracks& target = TargetOf(clip, line.Word(0));
  const auto read = [&]<class T>(T rest) {
    return Track<T>::Read(line, kFirstKey, clip.duration, rest);
  };
  const std::string& property = line.Word(1);
  if (property == "move") {
    // The file has y up and counter-clockwise angles, so y and rotation change sign here. A second
    // line for the same property replaces the first.
    target.move.emplace(read(Vec2{})).Multiply({1, -1});
  } else if (property == "rotate") {
    target.rotate.emplace(read(0.0f)).Multiply(-1);
  } else if (property == "scale") {
    target.scale = read(Vec2{1, 1});
  } else if (property == "alpha") {
    target.alpha = read(1.0f);
  } else if (property == "color") {
    target.color = read(kWhite);
  } else {
    line.Fail("there is no property \"" + property + '"');
  }
}

ObjectClip ReadClip(const DataNode& node) {
  if (node.Keyword() != "clip") node.Fail("expected \"clip\"");
  // Any fourth word sets `loops`; the check below then refuses all but "loop".
  ObjectClip clip{
      .name = Intern(node.Word(1)), .duration = node.Number(2), .loops = node.words.size() > 3};
  if (clip.duration <= 0) node.Fail("a clip must last some time");
  if (clip.loops && node.Word(3) != "loop")
    node.Fail("expected \"loop\" or nothing after the length");

  for (const DataNode& line : node.children) {
    if (line.Keyword() == "event") {
      clip.events.push_back({Intern(line.Word(1)), line.Number(2)});
      if (line.Number(2) < 0 || line.Number(2) > clip.duration)
        line.Fail("the event lies outside its clip");
    } else if (line.Keyword() == "then") {
      clip.next = Intern(line.Word(1));
    } else {
      ReadTrack(line, clip);
    }
  }
  // Stable, so events at the same time keep their order in the file.
  std::ranges::stable_sort(clip.events, {}, &ClipEvent::seconds);
  return clip;
}

}  // namespace

ClipSet ClipSet::Read(const DataNode& file) {
  ClipSet set;
  for (const DataNode& node : file.children) {
    if (set.Find(node.Word(1))) node.Fail("there are two clips \"" + node.Word(1) + '"');
    set.clips.push_back(ReadClip(node));
  }
  for (const ObjectClip& clip : set.clips) {
    if (!clip.next.empty() && !set.Find(clip.next))
      file.Fail(fmt::format("there is no clip \"{}\"", clip.next));
  }
  return set;
}

// The result points into `clips` and is valid only while that vector is unchanged.
const ObjectClip* ClipSet::Find(std::string_view name) const {
  const auto found = std::ranges::find(clips, name, &ObjectClip::name);
  return found != clips.end() ? &*found : nullptr;
}

const ClipSet* FindClips(ClipsName name) {
  static AssetCache<ClipSet> cache([](std::string_view path) {
    return ClipSet::Read(DataNode::Load(AssetPath(fmt::format("clips/{}.clips", path))));
  });
  return cache.Find(name.name);
}

}  // namespace mirt
