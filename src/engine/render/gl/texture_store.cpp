/*
 * Uploads atlas pages and textures when they are first bound, and frees pages by what scenes and
 * frames still show. Walking a frame's batches widens the levels that its pages are to hold; a
 * page that lacks one loses its object there, and the next `Bind` loads it with all of them. Two
 * marks protect a page: one is set by shown frames and cleared when the scene unloads, the other
 * is set by pictures painted once and cleared by `ReleasePainted`. `PrepareFor` sets both, so it
 * belongs before a frame's pages are bound.
 */
#include "engine/render/gl/texture_store.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include <GLES2/gl2ext.h>

#include "engine/assets/page_reader.h"
#include "engine/assets/sprite_data.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace mirt::gl {
namespace {

void Configure(GLuint sampler, GLint minifyingFilter, GLint magnifyingFilter = GL_LINEAR) {
  glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minifyingFilter);
  glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, magnifyingFilter);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Makes a texture of the bitmap and leaves it bound.
TextureObject Upload(const Bitmap& bitmap, GLenum format = GL_RGBA) {
  TextureObject object = TextureObject::Make();
  glBindTexture(GL_TEXTURE_2D, object);
  // OpenGL expects a full chain of levels by default. The cap keeps this one-level texture
  // complete under a mipmapping filter, such as a texture's own default one.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  // The BGRA extension wants its unsized format on both sides, while RGBA can ask for a sized one.
  glTexImage2D(GL_TEXTURE_2D, 0, format == GL_RGBA ? GL_RGBA8 : format, bitmap.width, bitmap.height,
               0, format, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  return object;
}

// In place, so that no second copy is made.
void PutBlueFirst(Bitmap& bitmap) {
  for (Pixel& pixel : bitmap.pixels) std::swap(pixel.r, pixel.b);
}

// The first level that it holds, and the one after its last.
std::pair<int, int> LevelRange(std::uint8_t levels) {
  // The base alone gives (0, 1), the mips alone (1, 1 + `kMipLevels`), both (0, 1 + `kMipLevels`),
  // and no levels the empty (1, 1).
  return {levels & TextureStore::kBase ? 0 : 1,
          levels & TextureStore::kMips ? 1 + AtlasPage::kMipLevels : 1};
}

// Likewise. A page that cannot be read is reported and shows nothing.
TextureObject Upload(const AtlasPage& page, std::uint8_t levels) {
  const auto [first, end] = LevelRange(levels);
  TextureObject object = TextureObject::Make();
  glBindTexture(GL_TEXTURE_2D, object);
  // The page's level `first` becomes the texture's level 0: with mips alone, a page 2048 wide is
  // stored 1024 wide, and each strip's level moves down by one.
  glTexStorage2D(GL_TEXTURE_2D, end - first, GL_RGBA8, page.width >> first, page.height >> first);
  const bool isRead = ReadPage(page, end, [first](const PageStrip& strip) {
    if (strip.level < first) return;
    glTexSubImage2D(GL_TEXTURE_2D, strip.level - first, 0, strip.top, strip.width, strip.height,
                    GL_RGBA, GL_UNSIGNED_BYTE, strip.pixels.data());
  });
  // On failure the partly filled texture is deleted with `object`, and the single pixel is left
  // bound instead.
  return isRead ? std::move(object) : Upload(Bitmap(1, 1));
}

std::size_t BytesOf(const AtlasPage& page, std::uint8_t levels) {
  const auto [first, end] = LevelRange(levels);
  std::size_t bytes = 0;
  for (int level = first; level < end; ++level) {
    // `sizeof` comes first so that the product is a `std::size_t`, not an `int`. At 4 bytes a
    // pixel, a 1024 by 1024 base takes 4 MiB and its first mip level 1 MiB.
    bytes += sizeof(Pixel) * (page.width >> level) * (page.height >> level);
  }
  return bytes;
}

// Which levels a batch samples. The sprite shader keeps a mip level until a picture is shrunk to
// half, so the driver takes the first mip level, not the base, where a pixel steps over at least
// two texels along a row or a column of the page. That first level, held as a texture of its own,
// is then sampled at the same place and filtered alike, for every measure of the step halves with
// the texture, and so the pixels are the same.
std::uint8_t LevelsFor(const Batch& batch) {
  // Above two by a margin for the rounding of the driver's measure.
  constexpr float kLeastStepWithoutBase = 2.02f;
  if (!batch.needsMips) return TextureStore::kBase;
  // A step of 3 texels needs the mips alone, while 2.01 falls within the margin and keeps the base
  // too.
  return batch.leastStep >= kLeastStepWithoutBase ? TextureStore::kMips
                                                  : TextureStore::kBase | TextureStore::kMips;
}

}  // namespace

TextureStore::TextureStore() {
  Configure(plain_, GL_LINEAR);
  // Blending two levels would double the cost of every pixel on a software rasteriser.
  Configure(mipmapped_, GL_LINEAR_MIPMAP_NEAREST);
  Configure(nearest_, GL_NEAREST, GL_NEAREST);
}

void TextureStore::Bind(const AtlasPage& page, bool needsMips) {
  Page& kept = PlaceOf(page);
  if (!kept.object) {
    // Levels are already set if a frame's walk has met the page. Otherwise the batch's step is
    // unknown here, so the base is included.
    if (!kept.levels) kept.levels = needsMips ? kBase | kMips : kBase;
    kept.object = Upload(page, kept.levels);
    kept.bytes = BytesOf(page, kept.levels);
    NoteLoaded();
  }
  glBindTexture(GL_TEXTURE_2D, kept.object);
  glBindSampler(0, needsMips ? mipmapped_ : plain_);
}

// A new entry has no object, which tells the caller to upload. The reference holds only until
// `copies_` next grows or shrinks.
TextureStore::Copy& TextureStore::CopyOf(const Texture& texture) {
  auto copy = std::find_if(copies_.begin(), copies_.end(),
                           [&](const Copy& known) { return known.source.Get() == &texture; });
  if (copy == copies_.end()) copy = copies_.insert(copy, {.source = &texture});
  return *copy;
}

GLuint TextureStore::Bind(const Texture& texture, Filter filter) {
  Copy& copy = CopyOf(texture);
  glBindSampler(0, filter == kNearest ? nearest_ : plain_);
  if (texture.IsKeptByDriver()) {
    // The pixels are taken over once. After that the driver's copy is the only one, so it cannot
    // be uploaded again from here.
    if (!copy.object && !texture.IsHandedOver()) {
      Bitmap pixels = texture.HandOver();
      const bool isBlueFirst = TakesBlueFirst();
      // Swapping the bytes and naming the format BGRA cancel out: shaders still read red as red.
      if (isBlueFirst) PutBlueFirst(pixels);
      copy = {&texture, Upload(pixels, isBlueFirst ? GL_BGRA_EXT : GL_RGBA), pixels.width,
              pixels.height};
      NoteLoaded();
    }
    glBindTexture(GL_TEXTURE_2D, copy.object);
    return copy.object;
  }
  const Bitmap& pixels = texture.Pixels();
  const auto [first, end] = texture.TakeChanged();
  // A new size needs new storage. Assigning a whole new entry also drops `framed`, which would
  // have the old size.
  if (!copy.object || copy.width != pixels.width || copy.height != pixels.height) {
    copy = {&texture, Upload(pixels), pixels.width, pixels.height};
    NoteLoaded();
  } else {
    glBindTexture(GL_TEXTURE_2D, copy.object);
    if (end > first) {
      // `end` is not included: 3 and 7 send the four rows 3 to 6.
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, pixels.width, end - first, GL_RGBA,
                      GL_UNSIGNED_BYTE, &pixels.At(0, first));
      // The blue-first copy is now out of date, and `BindFramed` makes it again when it is next
      // asked.
      copy.framed = {};
    }
  }
  return copy.object;
}

GLuint TextureStore::BindFramed(const Texture& texture) {
  // This comes first because it clears `framed` if rows changed, so one that is still there below
  // matches the pixels.
  const GLuint drawn = Bind(texture);
  if (texture.IsKeptByDriver()) return drawn;
  Copy& copy = CopyOf(texture);
  if (copy.framed) return copy.framed;
  const Bitmap& pixels = texture.Pixels();
  Bitmap framed(pixels.width, pixels.height);
  std::ranges::transform(pixels.pixels, framed.pixels.begin(),
                         [](Pixel pixel) { return Pixel{pixel.b, pixel.g, pixel.r, pixel.a}; });
  copy.framed = TextureObject::Make();
  glBindTexture(GL_TEXTURE_2D, copy.framed);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, framed.width, framed.height, 0, GL_BGRA_EXT,
               GL_UNSIGNED_BYTE, framed.pixels.data());
  NoteLoaded();
  return copy.framed;
}

// Only takes the marks away. The pages stay loaded until `FreeUnused` runs, so a next scene that
// shows them need not load them again.
void TextureStore::OnSceneUnloaded() {
  for (Page& page : pages_) page.isInUse = false;
}

void TextureStore::SetScene(std::string_view name) {
  if (scene_ != neededIn_.end() && scene_->first == name) return;
  // Iterators of a map survive insertions, so `scene_` can be kept, and a scene's needs are
  // remembered after it is left.
  scene_ = neededIn_.find(name);
  if (scene_ == neededIn_.end())
    scene_ = neededIn_.emplace(name, std::vector<std::uint8_t>()).first;
}

std::uint8_t& TextureStore::NeededInScene(int page) {
  if (scene_ == neededIn_.end()) SetScene({});
  std::vector<std::uint8_t>& needed = scene_->second;
  // New entries are zero, for no levels needed yet.
  if (page >= std::ssize(needed)) needed.resize(page + 1);
  return needed[page];
}

template <class Visit>
void TextureStore::ForEachPage(const Frame& frame, Visit visit) {
  for (const DrawList* list : {&frame.masks, &frame.pictures}) {
    for (const Batch& batch : list->Batches()) {
      if (!batch.state.page) continue;
      Page& page = PlaceOf(*batch.state.page);
      std::uint8_t& needed = NeededInScene(batch.state.page->index);
      needed |= LevelsFor(batch);
      if (const std::uint8_t levels = page.levels | needed; levels != page.levels) {
        // The storage has a fixed number of levels, so none can be added in place. A page with its
        // base (1) that now needs mips (2) becomes 3 without an object, and keeps its marks.
        page = {.levels = levels, .isInUse = page.isInUse, .isPainted = page.isPainted};
      }
      visit(page, batch.state.page->index);
    }
  }
}

void TextureStore::PrepareFor(const Frame& frame, Use use) {
  // A copy outlives its texture until the next call of this.
  std::erase_if(copies_, [](const Copy& copy) { return !copy.source; });
  bool needsRoom = false;
  ForEachPage(frame, [&](Page& page, int) {
    (use == kShown ? page.isInUse : page.isPainted) = true;
    needsRoom |= !page.object;
  });
  // Every page of the frame is marked by now, so none of them can be freed here. If nothing is
  // missing, unused pages stay as a cache.
  if (needsRoom && use == kShown) FreeUnused();
}

// More than a query: the walk also drops the object of a page that lacks a level, which then
// counts as missing.
std::vector<bool> TextureStore::WantedBy(const Frame& frame, bool& isAnyMissing) {
  std::vector<bool> wanted(pages_.size());
  isAnyMissing = false;
  ForEachPage(frame, [&](Page& page, int index) {
    // The walk may itself add pages beyond the size taken above.
    if (index >= std::ssize(wanted)) wanted.resize(index + 1);
    wanted[index] = true;
    isAnyMissing |= !page.object;
  });
  return wanted;
}

void TextureStore::MakeRoomFor(const Frame& frame) {
  bool needsRoom = false;
  // The frame's pages may not be marked yet, so they are protected by this list instead.
  const std::vector<bool> wanted = WantedBy(frame, needsRoom);
  if (needsRoom) FreeUnused(wanted);
}

void TextureStore::ReleasePaintedBefore(const Frame& frame) {
  if (std::ranges::none_of(pages_, &Page::isPainted)) return;
  bool isAnyMissing = false;
  const std::vector<bool> wanted = WantedBy(frame, isAnyMissing);
  // With nothing to load, no room is needed, and the painted pages can wait for `ReleasePainted`.
  if (!isAnyMissing) return;
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    Page& page = pages_[i];
    const bool isWanted = i < wanted.size() && wanted[i];
    if (page.isPainted && !page.isInUse && !isWanted) page = {};
  }
}

void TextureStore::FreeUnused(const std::vector<bool>& wanted) {
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    Page& page = pages_[i];
    const bool isWanted = i < wanted.size() && wanted[i];
    // This clears the levels too, but `neededIn_` still has them for the scene's next load.
    if (!page.isInUse && !page.isPainted && !isWanted) page = {};
  }
}

void TextureStore::ReleasePainted() {
  for (Page& page : pages_) {
    // A page that was also shown stays and only loses its painted mark.
    if (page.isPainted && !page.isInUse) page = {};
    page.isPainted = false;
  }
}

bool TextureStore::TakesBlueFirst() {
  // Asked once and kept for the whole run, so the first call needs a current OpenGL context.
  static const bool takes = [] {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::string_view(extensions).find("GL_EXT_texture_format_BGRA8888") !=
                             std::string_view::npos;
  }();
  return takes;
}

TextureStore::Page& TextureStore::PlaceOf(const AtlasPage& page) {
  // Growing moves the pages, so a reference from an earlier call may no longer hold.
  if (page.index >= std::ssize(pages_)) pages_.resize(page.index + 1);
  return pages_[page.index];
}

void TextureStore::NoteLoaded() { peakBytes_ = std::max(peakBytes_, Bytes()); }

std::size_t TextureStore::TakePeakBytes() {
  // If nothing was loaded since the last call, the recorded peak is 0 and what is held now is
  // returned.
  return std::max(std::exchange(peakBytes_, 0), Bytes());
}

std::size_t TextureStore::Bytes() const {
  std::size_t bytes = 0;
  for (const Page& page : pages_) bytes += page.bytes;
  for (const Copy& copy : copies_) {
    // At 4 bytes a pixel, a 100 by 50 copy counts 20,000 bytes, or 40,000 with its blue-first
    // twin.
    bytes += sizeof(Pixel) * copy.width * copy.height * (copy.framed ? 2 : 1);
  }
  return bytes;
}

}  // namespace mirt::gl
