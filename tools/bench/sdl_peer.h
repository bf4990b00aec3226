#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <SDL.h>

#include "bench/cases.h"
#include "bench/plain_list.h"

namespace mirt::bench {

// Draws a plain list with SDL's own renderer on OpenGL ES 2, in a hidden window of its own, as a
// game on that renderer would: its pictures packed into a few large textures, and every item
// drawn as it comes with one call, which the renderer batches as it can.
class SdlPeer {
 public:
  // The list must outlive the peer. Throws `GraphicsError` when SDL cannot make its renderer.
  explicit SdlPeer(const PlainList& list);
  ~SdlPeer();

  // Returns when the last pixel is filled.
  void Draw();
  // `ours` and this draw the same frame in turns: the median milliseconds of each, and the ratio of
  // ours to theirs.
  Figures Race(int rounds, const std::function<void()>& ours);

 private:
  struct Place {
    int texture;
    SDL_Point corner;
  };

  void Pack();
  void DrawQuad(const PlainList::Item& item, SDL_Texture* texture, Vec2 corner);
  void DrawMesh(const PlainList::Item& item, SDL_Texture* texture, Vec2 corner);
  void Clip(const std::optional<Box>& clip);

  const PlainList& list_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_{nullptr, SDL_DestroyWindow};
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_{nullptr, SDL_DestroyRenderer};
  std::vector<SDL_Texture*> textures_;  // The renderer owns them.
  std::vector<Place> places_;           // Of each picture.
  std::vector<SDL_Vertex> vertices_;
  std::optional<Box> clip_;
  // Where drawing went on before, which is put back after each frame.
  SDL_Window* ownerWindow_ = nullptr;
  SDL_GLContext ownerContext_ = nullptr;
};

}  // namespace mirt::bench
