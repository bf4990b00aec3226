// The same pictures in the same places, through the engine and through SDL's own renderer.

#include <deque>
#include <memory>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "bench/cases.h"
#include "bench/timing.h"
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
    layout.quads.push_back(
        {kLayers, kScreen * Vec2{random.Fraction(), random.Fraction()}, random.Float(0, 360)});
  }
  return layout;
}

class TextureView : public Drawable {
 public:
  explicit TextureView(const Texture& texture) : texture_(texture) {}

  void Draw(Painter& painter) const override {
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
      object.SetScale(1 / CanvasScale());
      object.Add<TextureView>(textures_[picture]);
    }
  }
  ~ThroughEngine() { SDL_GL_MakeCurrent(surface_, context_); }

  void Draw() {
    SDL_GL_MakeCurrent(surface_, context_);
    renderer_.Draw(kScreen);
    glFinish();
  }
  int DrawCalls() const { return renderer_.Stats().drawCalls; }

 private:
  Window window_{{.size = kScreen, .mode = Window::Mode::Offscreen}};
  SDL_Window* surface_ = SDL_GL_GetCurrentWindow();
  SDL_GLContext context_ = SDL_GL_GetCurrentContext();
  Renderer renderer_;
  std::deque<Texture> textures_;
  Engine engine_{{.screenSize = kScreen}};
};

class ThroughSdl {
 public:
  explicit ThroughSdl(const Layout& layout) : layout_(layout) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    window_.reset(SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN));
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!renderer_) throw GraphicsError(SDL_GetError());
    for (const Bitmap& picture : layout.pictures) {
      SDL_Texture* texture =
          SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                            picture.width, picture.height);
      SDL_UpdateTexture(texture, nullptr, picture.pixels.data(),
                        picture.width * static_cast<int>(sizeof(Pixel)));
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      textures_.push_back(texture);
    }
  }

  void Draw() {
    SDL_RenderClear(renderer_.get());
    for (const auto& [picture, centre, degrees] : layout_.quads) {
      const Vec2 size(layout_.pictures[picture].width, layout_.pictures[picture].height);
      const SDL_FRect box{centre.x - size.x / 2, kScreen.y - centre.y - size.y / 2, size.x, size.y};
      SDL_RenderCopyExF(renderer_.get(), textures_[picture], nullptr, &box, -degrees, nullptr,
                        SDL_FLIP_NONE);
    }
    SDL_RenderFlush(renderer_.get());
    glFinish();
  }

 private:
  const Layout& layout_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_{nullptr, SDL_DestroyWindow};
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_{nullptr, SDL_DestroyRenderer};
  std::vector<SDL_Texture*> textures_;  // The renderer owns them.
};

}  // namespace

Figures Sprites() {
  const Layout layout = MakeLayout();
  ThroughEngine ours(layout);
  ThroughSdl theirs(layout);
  const std::vector<double> times =
      MedianMilliseconds(kRounds, {[&] { ours.Draw(); }, [&] { theirs.Draw(); }});
  return {{"ours_ms", times[0]},
          {"theirs_ms", times[1]},
          {"ratio", times[0] / times[1]},
          {"draw_calls", static_cast<double>(ours.DrawCalls())}};
}

}  // namespace mirt::bench
