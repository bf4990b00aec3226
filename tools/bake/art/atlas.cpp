/*
 * Turns a folder of pictures or rigs into an atlas: numbered page files and an index.txt that
 * tells where each sprite lies. BakePictures and BakeRigs each draw their pictures into one vector
 * and hand it to WriteAtlas, which packs it, stores each page with its mip levels and describes
 * the sprites as text. The entries of a page point into that vector, so it has to be complete
 * before packing and stay put until the index is written.
 */
#include "bake/art/atlas.h"

#include <algorithm>
#include <iterator>

#include <fmt/core.h>
#include <zstd.h>

#include "bake/art/cover.h"
#include "bake/art/needs.h"
#include "bake/art/packing.h"
#include "bake/art/rig_source.h"

namespace mirt::bake {
namespace {

// A page file is the bare pixels of each mip level in one Zstandard frame, which unpacks several
// times faster than a PNG does.
constexpr int kCompressionLevel = 3;

// Makes the next mip level by averaging squares of 2 by 2 pixels. An odd last row or column would
// be dropped, but the sides of a packed page are multiples of its block size, so they halve evenly
// at each level. The colours are premultiplied, so transparent pixels do not tint the mean.
Bitmap Halved(const Bitmap& bitmap) {
  Bitmap half(bitmap.width / 2, bitmap.height / 2);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      const Pixel* upper = &bitmap.At(2 * x, 2 * y);
      const Pixel* lower = &bitmap.At(2 * x, 2 * y + 1);
      for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a}) {
        const int sum =
            upper[0].*channel + upper[1].*channel + lower[0].*channel + lower[1].*channel;
        // Adding 2 rounds to the nearest: a sum of 6 gives 2 rather than 1, and four times 255
        // stays 255.
        half.At(x, y).*channel = static_cast<std::uint8_t>((sum + 2) / 4);
      }
    }
  }
  return half;
}

// The levels follow each other from the largest down with nothing between them, so a 64 by 64 page
// gives 4096 pixels, then 1024 and so on. The sizes stand in the index alone.
std::vector<Pixel> WithMips(Bitmap bitmap) {
  std::vector<Pixel> pixels = bitmap.pixels;
  for (int level = 1; level <= AtlasPage::kMipLevels; ++level) {
    bitmap = Halved(bitmap);
    pixels.insert(pixels.end(), bitmap.pixels.begin(), bitmap.pixels.end());
  }
  return pixels;
}

std::string Compress(const std::vector<Pixel>& pixels) {
  const std::size_t size = pixels.size() * sizeof(Pixel);
  // The bound covers the worst case, so compression cannot run out of room; the unused end is cut
  // off afterwards.
  std::string bytes(ZSTD_compressBound(size), '\0');
  const std::size_t used =
      ZSTD_compress(bytes.data(), bytes.size(), pixels.data(), size, kCompressionLevel);
  if (ZSTD_isError(used)) throw std::runtime_error(ZSTD_getErrorName(used));
  bytes.resize(used);
  return bytes;
}

std::string Field(std::string_view name, float a, float b, float c, float d) {
  return fmt::format("    {} {} {} {} {}\n", name, a, b, c, d);
}

std::string Field(std::string_view name, const Box& box) {
  return Field(name, box.min.x, box.min.y, box.max.x, box.max.y);
}

std::string Describe(const Picture& picture, const PixelRect& texels) {
  std::string text = fmt::format("  sprite \"{}\"\n", picture.name);
  text += Field("texels", texels.left, texels.top, texels.right, texels.bottom);
  text += Field("box", picture.box) + Field("full", picture.fullBox);
  if (std::ranges::all_of(picture.bitmap.pixels, [](Pixel pixel) { return pixel.a == 255; })) {
    text += "    opaque\n";
  }
  // A sliced picture returns here, and so gets no "cover" lines.
  if (const Borders& slice = picture.slice; slice != Borders{}) {
    return text + Field("slice", slice.left, slice.top, slice.right, slice.bottom);
  }
  for (const PixelRect& rect : FindCover(picture.bitmap)) {
    text += Field("cover", picture.BoxOf(rect));
  }
  return text;
}

// The file names count up from 0.page. Without pictures there are no pages, but an empty index is
// still written.
void WriteAtlas(std::span<const Picture> pictures, const Path& folder, Apart apart = Apart::kNone) {
  std::string index;
  int number = 0;
  for (const auto& [bitmap, entries] : Pack(pictures, apart)) {
    const std::string file = fmt::format("{}.page", number++);
    StoreBytes(folder / file, Compress(WithMips(bitmap)));
    index += fmt::format("page {} {} {}\n", file, bitmap.width, bitmap.height);
    for (const auto& [picture, texels] : entries) index += Describe(*picture, texels);
  }
  StoreBytes(folder / "index.txt", index);
}

std::string TextOf(const DataNode& parent, const std::string& indent = "") {
  std::string text;
  for (const DataNode& line : parent.children) {
    text += indent;
    for (const std::string& word : line.words) text += fmt::format("\"{}\" ", word);
    // Each word leaves a space behind it, and the last one becomes the end of the line.
    text.back() = '\n';
    text += TextOf(line, indent + "  ");
  }
  return text;
}

}  // namespace

void BakePictures(const Job& job, const Path& output) {
  const Path folder = job.name.lexically_relative(job.kind->folder);
  // Just the first step of the path counts, so a folder deeper down may be called "rigs".
  if (*folder.begin() == "rigs") {
    throw DataError(job.source.string() + ": the name \"rigs\" is kept for the parts of rigs");
  }
  std::vector<Picture> pictures;
  for (const Path& file : FilesIn(job.source)) {
    if (IsShared(file) || file.extension() != ".svg") continue;
    const SvgHeader header = SvgHeader::Read(file);
    pictures.push_back(DrawPicture(file, header, header.scale));
  }
  // A folder whose pictures are drawn both small and large, on the same screens, says so.
  const Apart apart = exists(job.source / "_apart.txt") ? Apart::kDrawnLarge : Apart::kNone;
  // For the kind's own folder the relative path is ".", which normalizing takes out again.
  WriteAtlas(pictures, (output / "atlases" / folder).lexically_normal(), apart);
}

void BakeRigs(const Job& job, const Path& output) {
  std::vector<Picture> parts;
  RigsByName rigs;
  for (const Path& picture : FilesIn(job.source)) {
    // Both fish.svg and fish.rig lead to fish.rig, so whichever comes first loads the rig and the
    // other is skipped.
    const Path file = Path(picture).replace_extension(".rig");
    if (IsShared(file) || rigs.contains(file.stem())) continue;
    RigSource rig = RigSource::Load(file);
    std::ranges::move(DrawParts(rig.picture, rig.header, rig.header.scale),
                      std::back_inserter(parts));
    StoreBytes(output / job.name / file.filename(), TextOf(rig.gathered));
    rigs[file.stem()] = std::move(rig.data);
  }
  // Needs can name any rig of the folder, so they wait until all are loaded. One that is not met
  // throws before the atlas is written.
  if (const Path needs = job.source / "_needs.txt"; exists(needs)) {
    CheckNeeds(DataNode::Load(needs), rigs);
  }
  WriteAtlas(parts, output / "atlases" / job.name);
}

}  // namespace mirt::bake
