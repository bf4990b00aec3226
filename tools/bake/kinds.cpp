/*
 * Ties each folder of assets to the functions that bake and check its files. The bakers defined
 * here write below the given output under the job's own name, which mirrors the tree of assets.
 * The checks read the data only to let the readers throw, and drop the result.
 */
#include "bake/kinds.h"

#include "bake/art/atlas.h"
#include "bake/audio.h"
#include "engine/assets/clip_set.h"
#include "engine/assets/data_file.h"
#include "engine/assets/effect_data.h"
#include "match3/level/level_reader.h"
#include "pairconnect/rules/missions.h"

namespace mirt::bake {
namespace {

void Copy(const Job& job, const Path& output) {
  StoreBytes(output / job.name, LoadBytes(job.source));
}

// Makes the folder first, then gives the path with its new ending: music/theme.abc becomes
// music/theme.ogg below `output`.
Path PrepareOutput(const Job& job, const Path& output, const char* extension) {
  create_directories(output / job.name.parent_path());
  return (output / job.name).replace_extension(extension);
}

void MakeWav(const Job& job, const Path& output) {
  BakeSound(job.source, PrepareOutput(job, output, ".wav"));
}

void MakeOgg(const Job& job, const Path& output) {
  BakeTune(job.source, PrepareOutput(job, output, ".ogg"));
}

void RequirePicture(const DataNode& file, const Path& art, const std::string& name) {
  // The error is raised on the data file that asks for the picture, since that is where the wrong
  // name stands.
  if (!exists(art / (name + ".svg"))) file.Fail("there is no picture \"" + name + '"');
}

void CheckMissions(const DataNode& file, const Path& art) {
  for (const pairconnect::Mission& mission : pairconnect::ReadMissions(file)) {
    RequirePicture(file, art, mission.emblem);
  }
}

void CheckLevel(const Path& source) {
  const DataNode file = DataNode::Load(source);
  // Match-3 levels are known by their folder, missions by their extension. Any other level only
  // has to load as data. The art folder is looked up for missions alone, so other levels need
  // none.
  if (source.parent_path().filename() == "match3") match3::ReadLevel(file);
  if (source.extension() == ".missions") CheckMissions(file, ArtFolderFor(source));
}

void CheckClips(const Path& source) { ClipSet::Read(DataNode::Load(source)); }

void CheckEffect(const Path& source) {
  const DataNode file = DataNode::Load(source);
  const Path art = ArtFolderFor(source);
  for (const EmitterData& emitter : EffectData::Read(file).emitters) {
    for (const Sprite sprite : emitter.sprites) {
      RequirePicture(file, art, std::string(sprite.name));
    }
  }
}

// clang-format off
constexpr Kind kKinds[] = {
    // folder   extension  literal    unit          version, bake, check
    {"art",     ".svg",    "_sprite", Unit::Folder, 3, BakePictures},
    {"rigs",    ".rig",    "_rig",    Unit::Folder, 3, BakeRigs},
    {"sounds",  ".sound",  "_sound",  Unit::File,   1, MakeWav},
    {"music",   ".abc",    "_sound",  Unit::File,   1, MakeOgg},
    {"clips",   ".clips",  "_clips",  Unit::File,   2, Copy, CheckClips},
    {"effects", ".effect", "_effect", Unit::File,   2, Copy, CheckEffect},
    {"levels",  "",        "",        Unit::File,   2, Copy, CheckLevel},
    {"locale",  ".po",     "",        Unit::File,   1, Copy},
    {"shaders", "",        "",        Unit::File,   1, Copy},
};
// clang-format on

}  // namespace

// The table lives as long as the program, so jobs may keep pointers to its rows.
std::span<const Kind> Kinds() { return kKinds; }

}  // namespace mirt::bake
