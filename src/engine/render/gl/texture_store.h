#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/handle.h"
#include "engine/render/gl/object.h"

namespace mirt {
struct AtlasPage;
struct Frame;
class Texture;
}  // namespace mirt

namespace mirt::gl {

// The driver's copies of atlas pages and textures, each uploaded when it is first drawn.
class TextureStore {
 public:
  TextureStore();

  void Bind(const AtlasPage& page, bool needsMips);
  // Gives the driver's name for it. Nearest is for a texture that lies on the pixels one to one.
  enum Filter : bool { kFiltered, kNearest };
  GLuint Bind(const Texture& texture, Filter filter = kFiltered);
  // Likewise, for a copy of it with blue first, as a screen's pixels are, so that a software
  // rasteriser copies it to the screen byte for byte instead of drawing it.
  GLuint BindFramed(const Texture& texture);

  // A page stays for as long as the scene that drew it, and after that until room is needed.
  void OnSceneUnloaded();
  // Before a frame is drawn: keeps what it needs, and makes room if anything is to be loaded.
  void PrepareFor(const Frame& frame);

  std::size_t Bytes() const;

 private:
  struct Page {
    TextureObject object;
    std::size_t bytes = 0;
    bool hasMips = false;
    bool isInUse = false;
  };
  struct Copy {
    Handle<const Texture> source;
    TextureObject object;
    int width = 0;
    int height = 0;
    TextureObject framed;  // Made when it is first copied to the screen.
  };

  Page& PlaceOf(const AtlasPage& page);
  Copy& CopyOf(const Texture& texture);

  std::vector<Page> pages_;  // By `AtlasPage::index`.
  std::vector<Copy> copies_;
  Sampler plain_ = Sampler::Make();
  Sampler mipmapped_ = Sampler::Make();
  Sampler nearest_ = Sampler::Make();
};

}  // namespace mirt::gl
