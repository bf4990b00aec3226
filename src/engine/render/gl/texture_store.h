#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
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
  // rasteriser copies it to the screen byte for byte instead of drawing it. For one that the driver
  // keeps alone, that is its only copy, which serves for drawing too.
  GLuint BindFramed(const Texture& texture);

  // A page stays for as long as the scene that drew it, and after that until room is needed. One
  // that only went into a picture painted once, such as a backdrop's far layers, stays only for the
  // frame that painted it, and goes before that frame loads a page of its own.
  void OnSceneUnloaded();
  // The scene whose frames follow. A page is loaded at once with all the levels that this scene
  // needed of it before, not once with some and then again with all as its frames need them.
  void SetScene(std::string_view name);
  enum Use : bool { kShown, kPaintedOnce };
  // Before a frame is drawn: keeps what it needs, and makes room if anything is to be loaded. A
  // picture painted once makes no room, since what the screen is to show is not known from it.
  void PrepareFor(const Frame& frame, Use use = kShown);
  // Before pictures are painted once: frees what neither this scene nor `frame` shows.
  void MakeRoomFor(const Frame& frame);
  // Between painting and drawing `frame`: frees the pages that were only painted and that it does
  // not show, so that what it loads takes their room instead of being added to them.
  void ReleasePaintedBefore(const Frame& frame);
  // After the frame on the screen: frees the pages that were only painted.
  void ReleasePainted();

  // Which of a page's levels the driver holds: its base, its mips, or both. A page that is only
  // ever drawn small enough for its mips needs no base, which is three quarters of it.
  enum Levels : std::uint8_t { kBase = 1, kMips = 2 };

  std::size_t Bytes() const;
  // The most that was held at once since the last call, as each page or copy was loaded.
  std::size_t TakePeakBytes();

 private:
  struct Page {
    TextureObject object;
    std::size_t bytes = 0;
    std::uint8_t levels = 0;  // `Levels` that it holds, or that it is to be loaded with.
    bool isInUse = false;
    bool isPainted = false;
  };
  struct Copy {
    Handle<const Texture> source;
    TextureObject object;
    int width = 0;
    int height = 0;
    TextureObject framed;  // Made when it is first copied to the screen.
  };
  // Whether the driver takes textures with blue first.
  static bool TakesBlueFirst();

  Page& PlaceOf(const AtlasPage& page);
  // The `Levels` of the page that this scene has needed.
  std::uint8_t& NeededInScene(int page);
  void NoteLoaded();
  // Those that it draws from, each with the levels that it needs of them.
  template <class Visit>
  void ForEachPage(const Frame& frame, Visit visit);
  // By page index, whether `frame` draws from it; and whether any of those is not loaded.
  std::vector<bool> WantedBy(const Frame& frame, bool& isAnyMissing);
  // All but those that this scene shows, those painted and the `wanted`.
  void FreeUnused(const std::vector<bool>& wanted = {});
  Copy& CopyOf(const Texture& texture);

  std::vector<Page> pages_;  // By `AtlasPage::index`.
  // By scene, the levels that it needed of each page, by page index.
  std::map<std::string, std::vector<std::uint8_t>, std::less<>> neededIn_;
  decltype(neededIn_)::iterator scene_ = neededIn_.end();
  std::vector<Copy> copies_;
  std::size_t peakBytes_ = 0;
  Sampler plain_ = Sampler::Make();
  Sampler mipmapped_ = Sampler::Make();
  Sampler nearest_ = Sampler::Make();
};

}  // namespace mirt::gl
