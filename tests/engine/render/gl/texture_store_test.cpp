#include "engine/render/gl/texture_store.h"

#include <malloc.h>

#include "engine/render/sprite_view.h"
#include "engine/render/still_picture.h"
#include "engine/ui/image.h"
#include "engine/ui/place.h"
#include "support/renderer_test.h"

namespace mirt {
namespace {

using TextureStoreTest = RendererTest;
// The heap can be read only where no sanitizer stands in for it.
using LongTextureStoreTest = RendererTest;

std::size_t HeapInUse() { return mallinfo2().uordblks; }

// A screen's backdrop as one opaque still picture, over which a sprite of another page moves.
StillPicture& AddBackdrop(SceneObject& overlay) {
  SceneObject& still = overlay.AddChild("Still", ui::Fill());
  still.AddChild("Backdrop", ui::Fill()).Add<ui::Image>("menu/Backdrop"_sprite, ui::Fit::Cover);
  return still.Add<StillPicture>();
}

std::size_t BytesOf(const StillPicture& still) {
  const Vec2 size = still.Cut().Size();
  return sizeof(Pixel) * RoundToInt(size.x) * RoundToInt(size.y);
}

TEST_F(TextureStoreTest, AStillPictureIsKeptOnceAndThePagesPaintedIntoItAreFreed) {
  const std::size_t bubbleBytes = [&] {
    Make().Add<SpriteView>("ambience/Bubble"_sprite);
    Picture();
    return Stats().textureBytes;
  }();
  auto& still = AddBackdrop(AddOverlay());
  const Bitmap painted = Picture();
  ASSERT_TRUE(still.IsReady());
  // Neither the backdrop's page nor a second copy of the picture, for drawing rather than copying.
  EXPECT_EQ(Stats().textureBytes, bubbleBytes + BytesOf(still));
  EXPECT_TRUE(Picture() == painted);
}

// Its backdrop's page goes before the frame loads the page of a sprite above it, and so the two
// are never held at once.
TEST_F(TextureStoreTest, APagePaintedIntoAStillPictureMakesRoomForTheFrameThatShowsIt) {
  static constexpr SceneEntry kScenes[] = {{"Empty", [](SceneObject&) {}}};
  SetScenes(kScenes);
  const auto peakInNewSceneWith = [&](bool hasStill, bool hasCoin) {
    LoadScene("Empty");
    RunFor(0.1f);
    SceneObject& overlay = AddOverlay();
    if (hasStill) AddBackdrop(overlay);
    if (hasCoin) overlay.AddChild("Coin", ui::Fill()).Add<ui::Image>("items/Coin2"_sprite);
    Picture();
    return Stats().peakTextureBytes;
  };
  const std::size_t coin = peakInNewSceneWith(false, true);
  // Which makes room for itself by freeing the coin's page.
  const std::size_t still = peakInNewSceneWith(true, false);
  EXPECT_LT(peakInNewSceneWith(true, true), still + coin);
}

TEST_F(LongTextureStoreTest, AStillPictureLeavesNothingBehindItOnceGone) {
  SceneObject& overlay = AddOverlay();
  auto& still = AddBackdrop(overlay);
  overlay.AddChild("Bubble", ui::Fill()).Add<ui::Image>("ambience/Bubble"_sprite);
  Picture();
  Picture();
  ASSERT_TRUE(still.IsReady());
  // The driver lets go of a deleted texture once its threads are done with it, and once another
  // has been drawn in its place.
  const std::size_t gone = HeapInUse() - BytesOf(still) / 2;
  still.Object().Destroy();
  RunFor(0.1f);
  for (int frame = 0; frame < 10 && HeapInUse() > gone; ++frame) Picture();
  EXPECT_LE(HeapInUse(), gone);
}

}  // namespace
}  // namespace mirt
