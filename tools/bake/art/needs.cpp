/*
 * Checks that the rigs of a folder have the bones, parts, clips and events that its needs file
 * lists. CheckNeeds matches the patterns of each "rigs" line against the rig names and runs
 * CheckNeed on every match for each line beneath. The first failure ends the check with an
 * exception.
 */
#include "bake/art/needs.h"

#include <algorithm>
#include <span>

#include <fmt/core.h>
#include <fnmatch.h>

namespace mirt::bake {
namespace {

std::span<const std::string> WordsFrom(const DataNode& line, std::size_t first) {
  return std::span(line.words).subspan(first);
}

void CheckNeed(const DataNode& need, const std::string& rigName, const RigData& rig) {
  const auto require = [&](bool isThere, std::string_view what, std::string_view name) {
    if (!isThere) need.Fail(fmt::format("the rig {} has no {} \"{}\"", rigName, what, name));
  };
  if (need.Keyword() == "bone") {
    for (const auto& bone : WordsFrom(need, 1)) require(rig.FindBone(bone) >= 0, "bone", bone);
  } else if (need.Keyword() == "part") {
    for (const auto& part : WordsFrom(need, 1)) require(rig.FindPart(part) >= 0, "part", part);
  } else if (need.Keyword() == "clip") {
    // The word after "clip" is its name, and those after that are events it must have.
    const RigClip* clip = rig.FindClip(need.Word(1));
    // This throws for a missing clip, so `clip` can be followed below.
    require(clip != nullptr, "clip", need.Word(1));
    for (const std::string_view event : WordsFrom(need, 2)) {
      require(std::ranges::count(clip->events, event, &ClipEvent::name) > 0, "event", event);
    }
  } else {
    need.Fail(fmt::format("\"{}\" is not bone, part or clip", need.Keyword()));
  }
}

}  // namespace

void CheckNeeds(const DataNode& needs, const RigsByName& rigs) {
  for (const DataNode& group : needs.children) {
    if (group.Keyword() != "rigs") group.Fail("the line must start with \"rigs\"");
    for (const std::string& pattern : WordsFrom(group, 1)) {
      bool isMatched = false;
      for (const auto& [name, rig] : rigs) {
        if (fnmatch(pattern.c_str(), name.c_str(), 0) != 0) continue;
        isMatched = true;
        for (const DataNode& need : group.children) CheckNeed(need, name, rig);
      }
      // A plain name must match a rig, which catches misspellings, while a pattern such as "fish*"
      // may match none.
      const bool isPlainName = pattern.find_first_of("*?[") == pattern.npos;
      if (isPlainName && !isMatched) group.Fail(fmt::format("there is no rig \"{}\"", pattern));
    }
  }
}

}  // namespace mirt::bake
