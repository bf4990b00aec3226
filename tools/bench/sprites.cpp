// The same pictures in the same places, through the engine and through SDL's own renderer.

#include <deque>

#include <GLES3/gl3.h>

#include "bench/cases.h"
#include "bench/sdl_peer.h"
#include "engine/base/random.h"
#include "engine/loop/engine.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/window/window.h"

namespace mirt::bench {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr Vec2 kScreen{kWidth, kHeight};
constexpr int kLayers = 6;
constexpr int kSprites = 1000;
constexpr int kSpriteSide = 96;
constexpr int kRounds = 60;

// In the engine's axes: y goes up from the bottom of the screen, and degrees turn
// counterclockwise. `picture` is an index into the layout's pictures.
struct Quad {
  std::size_t picture;
  Vec2 centre;
  float degrees;
};

struct Layout {
  std::vector<Bitmap> pictures;  // With straight alpha.
  std::vector<Quad> quads;
};

Bitmap TranslucentPicture(int width, int height, int variant) {
  Bitmap picture(width, height);
  const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Alpha runs from 64 to 191, so that no pixel is opaque or fully clear and each has to be
      // blended. The colours wrap at 256.
      picture.At(x, y) = {byte(x), byte(y), byte(variant * 40), byte(64 + (x + y) % 128)};
    }
  }
  return picture;
}

Layout MakeLayout() {
  Layout layout;
  for (int layer = 0; layer < kLayers; ++layer) {
    layout.quads.push_back({layout.pictures.size(), kScreen * 0.5f, 0});
    layout.pictures.push_back(TranslucentPicture(kWidth, kHeight, layer));
  }
  layout.pictures.push_back(TranslucentPicture(kSpriteSide, kSpriteSide, kLayers));
  Random random;
  for (int i = 0; i < kSprites; ++i) {
    // The layers took pictures 0 to 5, so `kLayers` is the number of the one picture that all the
    // sprites share.
    layout.quads.push_back(
        {kLayers, kScreen * Vec2{random.Fraction(), random.Fraction()}, random.Float(0, 360)});
  }
  return layout;
}

class TextureView : public Drawable {
 public:
  explicit TextureView(const Texture& texture) : texture_(texture) {}

  void Draw(Painter& painter) const override {
    // Top and bottom of the texture are swapped, as its rows run down while the engine's y goes
    // up.
    painter.DrawTexture(texture_, Bounds(), {{0, 1}, {1, 0}});
  }
  Box Bounds() const override {
    return Box::Around({}, {texture_.Pixels().width, texture_.Pixels().height});
  }

 private:
  const Texture& texture_;
};

class ThroughEngine {
 public:
  explicit ThroughEngine(const Layout& layout) {
    // A copy, since premultiplying changes the pixels and SDL still needs the layout's own with
    // straight alpha.
    for (Bitmap picture : layout.pictures) {
      Premultiply(picture);
      textures_.emplace_back(std::move(picture));
    }
    SceneObject& canvas = SceneRoot().AddChild("Canvas");
    canvas.Add<Canvas>();
    for (const auto& [picture, centre, degrees] : layout.quads) {
      SceneObject& object = canvas.AddChild("Quad");
      object.SetPosition(centre);
      object.SetRotation(degrees);
      // Undoes the canvas's scale, so that a texel covers one pixel as it does for SDL: a scale of
      // 2 gives 0.5.
      object.SetScale(1 / CanvasScale());
      object.Add<TextureView>(textures_[picture]);
    }
  }
  void Draw() {
    renderer_.Draw(kScreen);
    glFinish();
  }
  int DrawCalls() const { return renderer_.Stats().drawCalls; }

 private:
  // Members are made in this order and destroyed in reverse: the window and renderer are there
  // before the first texture, and the textures outlive the engine.
  Window window_{{.size = kScreen, .mode = Window::Mode::Offscreen}};
  Renderer renderer_;
  std::deque<Texture> textures_;
  Engine engine_{{.screenSize = kScreen}};
};

// The same layout for SDL, whose pictures keep straight alpha.
PlainList PlainListOf(const Layout& layout) {
  PlainList list{.viewSize = kScreen, .pictures = layout.pictures};
  for (const auto& [picture, centre, degrees] : layout.quads) {
    const Vec2 size(layout.pictures[picture].width, layout.pictures[picture].height);
    // The list counts y down and turns clockwise: a centre at y 100 becomes 620, and 30 degrees
    // becomes -30.
    list.items.push_back({.picture = static_cast<int>(picture),
                          .source = {{}, size},
                          .centre = {centre.x, kScreen.y - centre.y},
                          .size = size,
                          .degrees = -degrees});
  }
  return list;
}

}  // namespace

Figures Sprites() {
  const Layout layout = MakeLayout();
  // Made before the SDL peer, which remembers the window and context it finds current and returns
  // to them after each frame.
  ThroughEngine ours(layout);
  const PlainList plain = PlainListOf(layout);
  SdlPeer theirs(plain);
  Figures figures = theirs.Race(kRounds, [&] { ours.Draw(); });
  figures.push_back({"draw_calls", static_cast<double>(ours.DrawCalls())});
  return figures;
}

}  // namespace mirt::bench
