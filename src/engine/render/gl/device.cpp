#include "engine/render/gl/device.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/render/texture.h"

namespace mirt::gl {
namespace {

constexpr GLint kMasked = 1;  // In the stencil buffer.
// How far from a texel's corner a quad's corner may be, for the quad to be a copy of the texture.
constexpr float kTexelSlack = 1.0f / 64;

// OpenGL takes an offset into a buffer in the guise of a pointer.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void Switch(GLenum capability, bool isOn) { isOn ? glEnable(capability) : glDisable(capability); }

void SetBox(void (*set)(GLint, GLint, GLsizei, GLsizei), Vec2 corner, Vec2 size) {
  set(RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(size.x), RoundToInt(size.y));
}

void Fill(Color color) {
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

template <class T>
void Stream(GLenum target, std::span<const T> data) {
  glBufferData(target, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), GL_STREAM_DRAW);
}

void SetMasking(Masking masking) {
  Switch(GL_STENCIL_TEST, masking != Masking::None);
  glStencilFunc(masking == Masking::Inside ? GL_EQUAL : GL_NOTEQUAL, kMasked, 0xff);
}

bool IsMasked(const Batch& batch) { return batch.state.masking != Masking::None; }

bool IsWhole(float value) { return std::abs(value - std::round(value)) < kTexelSlack; }

}  // namespace

Device::Device() {
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  const auto describe = [](GLuint location, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, type != GL_FLOAT, sizeof(DeviceVertex),
                          Offset(offset));
  };
  describe(0, 2, GL_FLOAT, offsetof(DeviceVertex, position));
  describe(1, 2, GL_FLOAT, offsetof(DeviceVertex, uv));
  describe(2, 2, GL_FLOAT, offsetof(DeviceVertex, local));
  describe(3, 4, GL_UNSIGNED_BYTE, offsetof(DeviceVertex, color));
  describe(4, 2, GL_FLOAT, offsetof(DeviceVertex, tone));
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
}

void Device::Draw(const Frame& frame, const Box& viewport, Vec2 targetSize, TextureStore::Use use) {
  textures_.PrepareFor(frame, use);
  viewport_ = viewport;
  SetBox(glViewport, viewport.min, viewport.Size());
  Clear(frame, targetSize);
  const std::span<const Batch> batches = frame.pictures.Batches();
  if (std::any_of(batches.begin(), batches.end(), IsMasked)) DrawMasks(frame.masks);
  DrawBatches(frame.pictures, false);
}

void Device::Clear(const Frame& frame, Vec2 targetSize) const {
  SetScissor(std::nullopt);
  if (viewport_.Size() != targetSize) {
    Fill(kBlack);
    SetScissor(Box{{}, viewport_.Size()});
  }
  if (frame.isSeeThrough) {
    Fill(kBlack.WithAlpha(0));
  } else if (!frame.isCovered) {
    Fill(frame.background.WithAlpha(1));
  }
}

void Device::DrawMasks(const DrawList& masks) {
  SetScissor(std::nullopt);
  glClear(GL_STENCIL_BUFFER_BIT);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_ALWAYS, kMasked, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  DrawBatches(masks, true);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void Device::DrawBatches(const DrawList& list, bool isMask) {
  allIndices_.clear();
  for (const Batch& batch : list.Batches()) {
    allIndices_.insert(allIndices_.end(), batch.indices.begin(), batch.indices.end());
  }
  Stream(GL_ARRAY_BUFFER, list.Vertices());
  Stream<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, allIndices_);

  std::size_t first = 0;
  for (const Batch& batch : list.Batches()) {
    const std::optional<Box> onPixels = isMask ? std::nullopt : OnPixels(list, batch, first);
    if (onPixels && Copy(batch, *onPixels)) {
      first += batch.indices.size();
      continue;
    }
    const DrawState& state = batch.state;
    if (state.page) textures_.Bind(*state.page, batch.needsMips);
    if (state.texture) {
      textures_.Bind(*state.texture, onPixels ? TextureStore::kNearest : TextureStore::kFiltered);
    }
    programs_.Use(batch, viewport_.Size(), isMask);
    Switch(GL_BLEND, !state.isOpaque);
    SetScissor(state.scissor);
    if (!isMask) SetMasking(state.masking);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT,
                   Offset(first * sizeof(std::uint32_t)));
    first += batch.indices.size();
  }
}

// A texture that lies on the target's pixels one to one, such as a still picture, needs no
// filtering: the nearest texel is the one that bilinear filtering would give, for a quarter of the
// reads. The box that it covers.
std::optional<Box> Device::OnPixels(const DrawList& list, const Batch& batch,
                                    std::size_t first) const {
  const DrawState& state = batch.state;
  if (!state.texture || state.look != Look{} || batch.isToned || batch.indices.size() != 6) {
    return std::nullopt;
  }
  const std::span<const DeviceVertex> all = list.Vertices();
  const std::uint32_t base = allIndices_[first];
  if (base + 4 > all.size()) return std::nullopt;
  const std::span<const DeviceVertex> quad = all.subspan(base, 4);
  const Vec2 size(state.texture->Width(), state.texture->Height());
  // As a still picture lies: the first corner at the bottom left, with the texture's top row up.
  const Box box{quad[0].position, quad[2].position};
  const bool liesFlat = quad[0].uv == Vec2{0, 1} && quad[2].uv == Vec2{1, 0} &&
                        quad[1].position == Vec2{box.max.x, box.min.y} &&
                        quad[3].position == Vec2{box.min.x, box.max.y};
  const bool isWhite = std::all_of(quad.begin(), quad.end(), [](const DeviceVertex& vertex) {
    return vertex.color == Pixel{255, 255, 255, 255};
  });
  if (!liesFlat || !isWhite || !IsWhole(box.min.x) || !IsWhole(box.min.y) ||
      std::abs(box.Size().x - size.x) > kTexelSlack ||
      std::abs(box.Size().y - size.y) > kTexelSlack) {
    return std::nullopt;
  }
  return box;
}

// An opaque one is copied to the screen: on a software rasteriser that costs a fraction of sampling
// it, and from a texture of the screen's own order of channels, next to nothing. Into a picture,
// whose channels come in the other order, it is drawn: such a copy would take the driver's general
// way, after which the pages drawn around it stay in memory when they are deleted.
bool Device::Copy(const Batch& batch, const Box& box) {
  const DrawState& state = batch.state;
  if (!state.isOpaque || state.scissor || state.masking != Masking::None) return false;
  GLint target = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  if (target != 0) return false;
  const Box shown = Intersection(box, {{}, viewport_.Size()});
  if (shown.IsEmpty()) return true;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source_);
  // Blue first, as the screen's pixels are, where the driver can read from such a texture.
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                         textures_.BindFramed(*state.texture), 0);
  if (glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           textures_.Bind(*state.texture), 0);
  }
  if (glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return false;
  }
  SetScissor(std::nullopt);
  const auto x = [&](float at) { return RoundToInt(at - box.min.x); };
  // The texture's rows count from the top.
  const auto y = [&](float at) { return RoundToInt(box.max.y - at); };
  const Vec2 to = viewport_.min + shown.min;
  const Vec2 end = viewport_.min + shown.max;
  glBlitFramebuffer(x(shown.min.x), y(shown.min.y), x(shown.max.x), y(shown.max.y),
                    RoundToInt(to.x), RoundToInt(to.y), RoundToInt(end.x), RoundToInt(end.y),
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // Attached, the texture would outlive the picture that it holds.
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  return true;
}

void Device::SetScissor(const std::optional<Box>& box) const {
  Switch(GL_SCISSOR_TEST, box.has_value());
  if (box) SetBox(glScissor, viewport_.min + box->min, box->Size());
}

}  // namespace mirt::gl
