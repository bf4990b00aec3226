#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/handle.h"
#include "engine/render/gl/object.h"

namespace mirt {
struct AtlasPage;
class Texture;
}  // namespace mirt

namespace mirt::gl {

// The driver's copies of atlas pages and textures, each uploaded when it is first drawn.
class TextureStore {
 public:
  TextureStore();

  void Bind(const AtlasPage& page, bool needsMips);
  void Bind(const Texture& texture);

  // A page stays for as long as the scene that drew it. After that it is released, unless the new
  // scene shows it within its first moments.
  void OnSceneUnloaded();
  void ReleaseUnused();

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
  };

  void ReleaseUnusedPages();

  std::vector<Page> pages_;  // By `AtlasPage::index`.
  std::vector<Copy> copies_;
  Sampler plain_ = Sampler::Make();
  Sampler mipmapped_ = Sampler::Make();
  double releaseTime_ = 0;
};

}  // namespace mirt::gl
