#include "engine/render/gl/texture_store.h"

#include "engine/assets/sprite_data.h"
#include "engine/base/heap.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_view.h"
#include "engine/render/still_picture.h"
#include "engine/ui/image.h"
#include "engine/ui/place.h"
#include "support/renderer_test.h"

namespace mirt {
namespace {

class TextureStoreTest : public RendererTest {
 protected:
  void Enter(std::string_view scene) {
    LoadScene(scene);
    RunFor(0.1f);
  }

  // Enters `scene` after drawing another page in the scene "Other", which frees every page
  // before.
  void EnterAfterAnotherPage(std::string_view scene) {
    Enter("Other");
    Make().Add<SpriteView>("ambience/Bubble"_sprite);
    Picture();
    Enter(scene);
  }
};

// The heap can be read only where no sanitizer stands in for it.
using LongTextureStoreTest = RendererTest;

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

// A page's bytes with its base and mips, or with its mips alone.
std::size_t BytesOf(const AtlasPage& page, bool hasBase) {
  std::size_t bytes = 0;
  for (int level = hasBase ? 0 : 1; level <= AtlasPage::kMipLevels; ++level) {
    bytes += sizeof(Pixel) * (page.width >> level) * (page.height >> level);
  }
  return bytes;
}

// The scale at which one pixel steps over `step` of the sprite's texels along its own axes.
float ScaleFor(Sprite sprite, float step) {
  const SpriteData& data = *FindSprite(sprite);
  const float texels = std::abs(data.uv.Size().x) * static_cast<float>(data.page->width);
  const float pixels = data.box.Size().x / kPixelsPerUnit * std::abs(WorldToScreen().xAxis.x);
  return texels / (pixels * step);
}

SpriteView& AddShrunk(Sprite sprite, float step, float degrees = 0) {
  SpriteView& view = SceneRoot().AddChild("Shrunk").Add<SpriteView>(sprite);
  view.Object().SetScale(ScaleFor(sprite, step));
  view.Object().SetRotation(degrees);
  return view;
}

TEST_F(TextureStoreTest, APageDrawnOnlySmallHoldsItsMipsAloneAndShowsTheSameFromThem) {
  static constexpr SceneEntry kScenes[] = {{"Shrunk", [](SceneObject&) {}},
                                           {"Whole", [](SceneObject&) {}},
                                           {"Other", [](SceneObject&) {}}};
  SetScenes(kScenes);
  const Sprite coin = "items/Coin2"_sprite;
  const AtlasPage& page = *FindSprite(coin)->page;
  const auto pixelsRight = [](float pixels) {
    return Vec2(pixels / std::abs(WorldToScreen().xAxis.x), 0);
  };
  const auto addShrunk = [&](float step, float degrees, float besideStep) {
    AddShrunk(coin, step, degrees);
    // In the same batch, which is then minified, but not all of it enough for the first mip.
    if (besideStep > 0) AddShrunk(coin, besideStep).Object().SetLocalPosition(pixelsRight(300));
  };
  // Those that need the base come last, for the scene remembers that it did.
  const struct {
    float step;
    float degrees;
    float besideStep;
    bool hasBase;
  } kCases[] = {{2.1f, 0, 0, false}, {2.9f, 0, 0, false}, {4.5f, 0, 0, false},
                {6, 0, 0, false},    {3, 30, 0, false},   {2.5f, 45, 0, true},
                {4, 0, 1.8f, true},  {1.9f, 0, 0, true},  {1.2f, 0, 0, true}};
  for (const auto& [step, degrees, besideStep, hasBase] : kCases) {
    SCOPED_TRACE(testing::Message()
                 << step << " texels a pixel, turned " << degrees << ", beside " << besideStep);
    EnterAfterAnotherPage("Shrunk");
    addShrunk(step, degrees, besideStep);
    const Bitmap shrunk = Picture();
    EXPECT_EQ(Stats().textureBytes, BytesOf(page, hasBase));
    // The same with the whole page held, which the coin drawn as large as it is needs.
    Enter("Whole");
    addShrunk(step, degrees, besideStep);
    SpriteView& whole = AddShrunk(coin, 1);
    whole.Object().SetLocalPosition(pixelsRight(-300));
    Picture();
    EXPECT_EQ(Stats().textureBytes, BytesOf(page, true));
    whole.SetEnabled(false);
    EXPECT_TRUE(Picture() == shrunk);
  }
}

// Having once needed a page's base, a scene loads it whole at once when it comes again, and
// another scene still loads only what it needs.
TEST_F(TextureStoreTest, APageIsLoadedWithTheLevelsThatItsSceneNeededOfItBefore) {
  static constexpr SceneEntry kScenes[] = {
      {"Tank", [](SceneObject&) {}}, {"Menu", [](SceneObject&) {}}, {"Other", [](SceneObject&) {}}};
  SetScenes(kScenes);
  const Sprite coin = "items/Coin2"_sprite;
  const AtlasPage& page = *FindSprite(coin)->page;
  const auto bytesOnFirstFrameAfterAnotherPage = [&](std::string_view scene) {
    EnterAfterAnotherPage(scene);
    SpriteView& view = AddShrunk(coin, 4);
    Picture();
    const std::size_t bytes = Stats().textureBytes;
    view.Object().SetScale(ScaleFor(coin, 1));
    Picture();
    return bytes;
  };
  EXPECT_EQ(bytesOnFirstFrameAfterAnotherPage("Tank"), BytesOf(page, false));
  EXPECT_EQ(Stats().textureBytes, BytesOf(page, true));
  EXPECT_EQ(bytesOnFirstFrameAfterAnotherPage("Tank"), BytesOf(page, true));
  EXPECT_EQ(bytesOnFirstFrameAfterAnotherPage("Menu"), BytesOf(page, false));
}

TEST_F(LongTextureStoreTest, ThePagesLieAmongTheLargeBlocksApartFromTheSmallOnes) {
  if (!KeepLargeBlocksApart()) GTEST_SKIP() << "The heap is the sanitizer's.";
  const std::size_t before = HeapInUse().largeBytes;
  Make().Add<SpriteView>("menu/Backdrop"_sprite);
  Picture();
  ASSERT_GT(Stats().textureBytes, std::size_t{1} << 20);
  EXPECT_GE(HeapInUse().largeBytes - before, Stats().textureBytes);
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
  const std::size_t gone = HeapInUse().bytes - BytesOf(still) / 2;
  still.Object().Destroy();
  RunFor(0.1f);
  for (int frame = 0; frame < 10 && HeapInUse().bytes > gone; ++frame) Picture();
  EXPECT_LE(HeapInUse().bytes, gone);
}

}  // namespace
}  // namespace mirt
