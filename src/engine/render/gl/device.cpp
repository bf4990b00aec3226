#include "engine/render/gl/device.h"

#include <algorithm>
#include <cstddef>

namespace mirt::gl {
namespace {

constexpr GLint kMasked = 1;  // In the stencil buffer.

// OpenGL takes an offset into a buffer in the guise of a pointer.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void Switch(GLenum capability, bool isOn) { isOn ? glEnable(capability) : glDisable(capability); }

void SetBox(void (*set)(GLint, GLint, GLsizei, GLsizei), Vec2 corner, Vec2 size) {
  set(RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(size.x), RoundToInt(size.y));
}

void Fill(Color color) {
  glClearColor(color.r, color.g, color.b, 1);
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

void Device::Draw(const Frame& frame, const Box& viewport, Vec2 targetSize) {
  textures_.PrepareFor(frame);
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
  if (!frame.isCovered) Fill(frame.background);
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
    const DrawState& state = batch.state;
    if (state.page) textures_.Bind(*state.page, batch.needsMips);
    if (state.texture) textures_.Bind(*state.texture);
    programs_.Use(batch, viewport_.Size(), isMask);
    Switch(GL_BLEND, !state.isOpaque);
    SetScissor(state.scissor);
    if (!isMask) SetMasking(state.masking);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT,
                   Offset(first * sizeof(std::uint32_t)));
    first += batch.indices.size();
  }
}

void Device::SetScissor(const std::optional<Box>& box) const {
  Switch(GL_SCISSOR_TEST, box.has_value());
  if (box) SetBox(glScissor, viewport_.min + box->min, box->Size());
}

}  // namespace mirt::gl
