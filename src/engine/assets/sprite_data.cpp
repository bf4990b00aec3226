/*
 * Finds pictures in the baked atlases, one atlas to a folder. The first picture wanted from a
 * folder has its whole index read into a map that stays for the rest of the program, and later
 * ones are looked up there. The sprites handed out point at pages that all folders share in one
 * list.
 */
#include "engine/assets/sprite_data.h"

#include <algorithm>
#include <deque>
#include <map>

#include "engine/assets/asset_cache.h"

namespace mirt {
namespace {

using Atlas = std::map<std::string, SpriteData, std::less<>>;

Box ReadBox(const DataNode& line) {
  return {{line.Number(1), line.Number(2)}, {line.Number(3), line.Number(4)}};
}

SpriteData ReadSprite(const DataNode& entry, const AtlasPage& page) {
  const Box texels = ReadBox(entry.Require("texels"));
  const Vec2 pageSize(page.width, page.height);
  SpriteData sprite{.page = &page,
                    .uv = {texels.At({0, 1}) / pageSize, texels.At({1, 0}) / pageSize},
                    .box = ReadBox(entry.Require("box")),
                    .fullBox = ReadBox(entry.Require("full")),
                    .isOpaque = entry.Find("opaque") != nullptr};
  for (const DataNode& line : entry.children) {
    if (line.Keyword() == "cover") {
      sprite.cover.push_back(ReadBox(line));
    } else if (line.Keyword() == "slice") {
      sprite.slice = {line.Number(1), line.Number(2), line.Number(3), line.Number(4)};
    }
  }
  return sprite;
}

Atlas LoadAtlas(const std::string& folder) {
  // Sprites keep pointers to their pages. A deque leaves its elements in place when it grows at
  // the end, where a vector could move them and break those pointers.
  static std::deque<AtlasPage> pages;
  const DataNode index = DataNode::Load(folder + "index.txt");
  Atlas atlas;
  for (const DataNode& line : index.children) {
    // Checking the shorter side against 0 and the longer against the limit covers both sides.
    const auto [shorter, longer] = std::minmax({line.Integer(2), line.Integer(3)});
    if (shorter <= 0 || longer > Bitmap::kMaxSide) throw DataError("its page has no sound size");
    pages.push_back(
        {static_cast<int>(pages.size()), folder + line.Word(1), line.Integer(2), line.Integer(3)});
    for (const DataNode& entry : line.children) {
      atlas[entry.Word(1)] = ReadSprite(entry, pages.back());
    }
  }
  return atlas;
}

SpriteData LoadSprite(std::string_view name) {
  static std::map<std::string, Atlas> atlases;
  // For "ui/icons/close" this is 9, which splits the name into the folder "ui/icons/" and the
  // picture "close".
  const std::size_t leaf = name.rfind('/') + 1;  // 0 when there is no folder.
  const std::string folder = AssetPath(fmt::format("atlases/{}", name.substr(0, leaf)));
  // `LoadAtlas` runs before the insertion, so an index that throws leaves no empty atlas behind.
  if (!atlases.contains(folder)) atlases.emplace(folder, LoadAtlas(folder));
  const Atlas& atlas = atlases[folder];
  const auto found = atlas.find(name.substr(leaf));
  if (found == atlas.end()) throw DataError("its folder has no such picture");
  return found->second;
}

}  // namespace

const SpriteData* FindSprite(Sprite sprite) {
  static AssetCache<SpriteData> sprites(LoadSprite);
  return sprites.Find(sprite.name);
}

// May load the atlas, as it goes through `FindSprite`.
Vec2 SpriteSize(Sprite sprite) {
  const SpriteData* data = FindSprite(sprite);
  return data ? data->fullBox.Size() : Vec2{};
}

}  // namespace mirt
