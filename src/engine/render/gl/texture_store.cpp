#include "engine/render/gl/texture_store.h"

#include <algorithm>

#include "engine/assets/sprite_data.h"
#include "engine/render/texture.h"
#include "engine/time/clock.h"

namespace mirt::gl {
namespace {

constexpr double kGraceSeconds = 1;

void Configure(GLuint sampler, GLint minifyingFilter) {
  glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minifyingFilter);
  glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Makes a texture of the bitmap and leaves it bound.
TextureObject Upload(const Bitmap& bitmap) {
  TextureObject object = TextureObject::Make();
  glBindTexture(GL_TEXTURE_2D, object);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, bitmap.pixels.data());
  return object;
}

}  // namespace

TextureStore::TextureStore() {
  Configure(plain_, GL_LINEAR);
  // Blending two levels would double the cost of every pixel on a software rasteriser.
  Configure(mipmapped_, GL_LINEAR_MIPMAP_NEAREST);
}

void TextureStore::Bind(const AtlasPage& page, bool needsMips) {
  if (page.index >= std::ssize(pages_)) pages_.resize(page.index + 1);
  Page& kept = pages_[page.index];
  if (!kept.object) {
    // A page that cannot be read is reported once and shows nothing.
    const Bitmap pixels = LoadPage(page).value_or(Bitmap(1, 1));
    kept = {Upload(pixels), pixels.pixels.size() * sizeof(Pixel)};
  }
  kept.isInUse = true;
  glBindTexture(GL_TEXTURE_2D, kept.object);
  if (needsMips && !std::exchange(kept.hasMips, true)) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, AtlasPage::kMipLevels);
    glGenerateMipmap(GL_TEXTURE_2D);
    kept.bytes += kept.bytes / 3;
  }
  glBindSampler(0, needsMips ? mipmapped_ : plain_);
}

void TextureStore::Bind(const Texture& texture) {
  auto copy = std::find_if(copies_.begin(), copies_.end(),
                           [&](const Copy& known) { return known.source.Get() == &texture; });
  if (copy == copies_.end()) copy = copies_.insert(copy, {.source = &texture});

  const Bitmap& pixels = texture.Pixels();
  const auto [first, end] = texture.TakeChanged();
  if (!copy->object || copy->width != pixels.width || copy->height != pixels.height) {
    *copy = {&texture, Upload(pixels), pixels.width, pixels.height};
  } else {
    glBindTexture(GL_TEXTURE_2D, copy->object);
    if (end > first) {
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, pixels.width, end - first, GL_RGBA,
                      GL_UNSIGNED_BYTE, &pixels.At(0, first));
    }
  }
  glBindSampler(0, plain_);
}

void TextureStore::OnSceneUnloaded() {
  // Scenes that follow each other quickly must not pile their pages up.
  ReleaseUnusedPages();
  for (Page& page : pages_) page.isInUse = false;
  releaseTime_ = RealTime() + kGraceSeconds;
}

void TextureStore::ReleaseUnused() {
  std::erase_if(copies_, [](const Copy& copy) { return !copy.source; });
  if (RealTime() >= releaseTime_) ReleaseUnusedPages();
}

void TextureStore::ReleaseUnusedPages() {
  for (Page& page : pages_) {
    if (!page.isInUse) page = {};
  }
}

std::size_t TextureStore::Bytes() const {
  std::size_t bytes = 0;
  for (const Page& page : pages_) bytes += page.bytes;
  for (const Copy& copy : copies_) bytes += sizeof(Pixel) * copy.width * copy.height;
  return bytes;
}

}  // namespace mirt::gl
