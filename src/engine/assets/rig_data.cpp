/*
 * Finds the bones, parts and clips of a rig by name, and keeps the loaded rigs in a cache that is
 * made at the first `FindRig`.
 */
#include "engine/assets/rig_data.h"

#include <algorithm>

#include "engine/assets/asset_cache.h"

namespace mirt {
namespace {

// Goes through the items in order, so the first of two equal names wins.
template <class T>
int IndexOf(const std::vector<T>& items, std::string_view name) {
  const auto found = std::ranges::find(items, name, &T::name);
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

RigData LoadRig(std::string_view name) {
  return RigData::Read(name, DataNode::Load(AssetPath(fmt::format("rigs/{}.rig", name))));
}

}  // namespace

int RigData::FindBone(std::string_view name) const { return IndexOf(bones, name); }

int RigData::FindPart(std::string_view name) const { return IndexOf(parts, name); }

// The result points into `clips`, so it holds only until that vector changes.
const RigClip* RigData::FindClip(std::string_view name) const {
  const int index = IndexOf(clips, name);
  return index < 0 ? nullptr : &clips[index];
}

const RigData* FindRig(RigName name) {
  static AssetCache<RigData> rigs(LoadRig);
  return rigs.Find(name.name);
}

}  // namespace mirt
