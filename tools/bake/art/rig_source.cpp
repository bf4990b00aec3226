/*
 * Loads a rig as one tree made from its picture and its .rig files. RigSource::Load puts a "parts"
 * line with the picture's groups first, then GatherFiles adds a "file" for each rig from the
 * furthest base down to the rig itself, and RigData::Read takes the whole.
 */
#include "bake/art/rig_source.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

namespace mirt::bake {
namespace {

// Appends a "file" for each rig that `file` is like, and then its own.
void GatherFiles(const Path& file, std::vector<Path> heirs, DataNode& gathered) {
  DataNode lines = DataNode::Load(file);
  lines.words = {"file"};
  heirs.push_back(file);
  if (!lines.children.empty() && lines.children.front().Keyword() == "like") {
    const DataNode& like = lines.children.front();
    const Path base = file.parent_path() / (like.Word(1) + ".rig");
    // The first test refuses names that lead to another folder, such as "../fish".
    if (base.parent_path() != file.parent_path() || !exists(base)) {
      like.Fail(fmt::format("this folder has no rig \"{}\"", like.Word(1)));
    }
    // `heirs` holds the chain down to this file. Without the test, two rigs that are like each
    // other would recurse without end.
    if (std::ranges::count(heirs, base) > 0) {
      like.Fail(fmt::format("\"{}\" is itself like this rig", like.Word(1)));
    }
    // The base goes in before the heir's own lines. The "like" line has then done its work and is
    // dropped.
    GatherFiles(base, heirs, gathered);
    lines.children.erase(lines.children.begin());
  }
  gathered.children.push_back(std::move(lines));
}

DataNode ListParts(const Path& picture, const SvgHeader& header) {
  if (!header.strayShape.empty()) {
    throw DataError(header.strayShape + ": the shape is in no part: put it into a <g id=\"...\">");
  }
  DataNode parts{.words = {"parts"}, .place = picture};
  for (const std::string& group : header.groups) {
    // Each name counts itself once, so more than one means a duplicate.
    if (std::ranges::count(header.groups, group) > 1) {
      parts.Fail(fmt::format("two parts are called \"{}\"", group));
    }
    parts.words.push_back(group);
  }
  return parts;
}

}  // namespace

RigSource RigSource::Load(const Path& file) {
  RigSource rig{.picture = Path(file).replace_extension(".svg")};
  rig.header = SvgHeader::Read(rig.picture);
  rig.gathered.children.push_back(ListParts(rig.picture, rig.header));
  GatherFiles(file, {}, rig.gathered);
  rig.data = RigData::Read(file.stem().string(), rig.gathered);
  return rig;
}

}  // namespace mirt::bake
