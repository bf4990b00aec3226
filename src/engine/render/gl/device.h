/*
 * Clears the target, draws the masks into the stencil buffer if a batch needs them, then draws or
 * copies each batch of pictures.
 */
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/look_programs.h"
#include "engine/render/gl/object.h"
#include "engine/render/gl/texture_store.h"

namespace mirt::gl {

// Hands recorded frames to OpenGL.
class Device {
 public:
  Device();

  // Into `viewport` of the bound target, the rest of which becomes black.
  void Draw(const Frame& frame, const Box& viewport, Vec2 targetSize,
            TextureStore::Use use = TextureStore::kShown);

  TextureStore& Textures() { return textures_; }

 private:
  void Clear(const Frame& frame, Vec2 targetSize) const;
  void DrawMasks(const DrawList& masks);
  void DrawBatches(const DrawList& list, bool isMask);
  std::optional<Box> OnPixels(const DrawList& list, const Batch& batch, std::size_t first) const;
  bool Copy(const Batch& batch, const Box& box);
  void SetScissor(const std::optional<Box>& box) const;

  LookPrograms programs_;
  TextureStore textures_;
  VertexArray layout_ = VertexArray::Make();
  Buffer vertices_ = Buffer::Make();
  Buffer indices_ = Buffer::Make();
  Framebuffer source_ = Framebuffer::Make();
  // The indices of all batches in a row, refilled by DrawBatches; OnPixels looks up a batch's
  // first vertex here.
  std::vector<std::uint32_t> allIndices_;
  // Set by Draw before anything else uses it; scissors and copies are offset by its corner.
  Box viewport_;
};

}  // namespace mirt::gl
