#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/painter.h"

namespace mirt {

// The painter behind every drawable. It writes into a draw list and knows nothing of OpenGL.
class BatchPainter final : public Painter {
 public:
  // What holds for all that one drawable draws.
  struct Brush {
    Affine toDevice;
    Color color;
    Blend blend = Blend::Normal;
    Masking masking = Masking::None;
    std::optional<Box> scissor;
    Look look;
  };

  // Empties the list, which must outlive the painting.
  void Begin(DrawList& list, Vec2 viewSize);
  void SetBrush(const Brush& brush);
  // Whether something opaque has filled the view. What lay under it was dropped.
  bool HasCoveredView() const { return hasCoveredView_; }

  void DrawSprite(const SpriteData& sprite, const Affine& place, Color color) override;
  void DrawStretched(const SpriteData& sprite, const Box& box, Color color) override;
  void DrawCut(const SpriteData& sprite, const Box& box, const Box& shown, Color color) override;
  void DrawMesh(const SpriteData* sprite, std::span<const MeshVertex> vertices,
                std::span<const std::uint16_t> indices) override;
  void DrawTexture(const Texture& texture, const Box& box, const Box& uv, Color color) override;
  void FillBox(const Box& box, Color color) override;
  void SetBlend(Blend blend) override { brush_.blend = blend; }
  const Affine& ToDevice() const override { return brush_.toDevice; }

 private:
  void Use(const AtlasPage* page, const Texture* texture);
  void DrawSliced(const SpriteData& sprite, const Box& box, Color color);
  // `isSolid` says that the picture has no translucent texel there.
  void AddQuad(const Box& box, const Box& uv, const Affine& place, Color color, bool isSolid);
  Sampling SamplingOf(const DeviceVertex& a, const DeviceVertex& b, const DeviceVertex& c) const;
  bool HidesAllBehind(const Box& bounds) const;
  Pixel Shade(Color color) const;

  DrawList* list_ = nullptr;
  Box view_;
  Brush brush_;
  DrawState state_;
  Vec2 tone_;
  Vec2 pageSize_;  // Of the page in use, in texels; none for a texture.
  bool hasCoveredView_ = false;
  std::vector<DeviceVertex> mesh_;
};

}  // namespace mirt
