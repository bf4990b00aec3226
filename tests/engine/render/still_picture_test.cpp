#include "engine/render/still_picture.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_mask.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/place.h"
#include "support/renderer_test.h"

namespace mirt {
namespace {

using StillPictureTest = RendererTest;

TEST_F(StillPictureTest, DrawsWhatIsBelowItAsOneCutToTheFirst) {
  auto& still = Make().Add<StillPicture>();
  AddSquare(kRed, {}, still.Object()).Object().SetScale(2);
  AddSquare(kGreen, {1, 0}, still.Object());
  AddSquare(kBlue, {3, 0}, still.Object());  // beyond the red, so cut off
  const Bitmap asTheyAre = Picture();
  ASSERT_TRUE(still.IsReady());
  EXPECT_EQ(Stats().drawables, 1);
  EXPECT_TRUE(Picture() == asTheyAre);
  EXPECT_THAT(At({1, 0}), Shows(kGreen));
  EXPECT_THAT(At({3.5f, 0}), Shows(kBlack));

  // A camera that moves is followed; what changes below waits to be told.
  auto& camera = Make().Add<Camera>();
  camera.Object().SetPosition({1, 0});
  EXPECT_THAT(At({1, 0}), Shows(kGreen));
  still.Object().Child(1).SetPosition({-1, 0});
  EXPECT_THAT(At({-1, 0}), Shows(kRed));
  still.Refresh();
  EXPECT_THAT(At({-1, 0}), Shows(kGreen));
  EXPECT_THAT(At({1, 0}), Shows(kRed));
}

TEST_F(StillPictureTest, UnderACanvasShowsWhatItStandsFor) {
  const auto addBackdrop = [](SceneObject& parent) {
    auto& image = parent.AddChild("Backdrop", ui::Fill())
                      .Add<ui::Image>("menu/Backdrop"_sprite, ui::Fit::Cover);
    image.Object().SetScale({-1, 1});
  };
  SceneObject& plain = AddOverlay();
  addBackdrop(plain);
  const Bitmap asItIs = Picture();
  plain.SetActive(false);
  SceneObject& overlay = AddOverlay();
  auto& fading = overlay.Add<ui::Group>();
  fading.alpha = 0.5f;
  SceneObject& still = overlay.AddChild("Still", ui::Fill());
  addBackdrop(still);
  const auto& picture = still.Add<StillPicture>();
  Picture();
  ASSERT_TRUE(picture.IsReady());
  // Painted once, half faded in, on the view's pixels, and drawn from then on, to the same pixels.
  fading.alpha = 1;
  EXPECT_TRUE(Picture() == asItIs);
  EXPECT_EQ(Stats().drawables, 1);
}

TEST_F(StillPictureTest, ATranslucentOneWatchesWhatItStandsForAndLeavesItsLivePartsApart) {
  AddSquare(kWhite.WithAlpha(0.25f)).Object().SetScale(3);
  // Its own object draws too, under the rest.
  Square& own = Make().Add<Square>();
  own.color = kGreen.WithAlpha(0.5f);
  auto& still = own.Object().Add<StillPicture>(StillPicture::Kind::Translucent);
  Square& red = AddSquare(kRed, {-3, 0}, still.Object());
  Square& live = AddSquare(kBlue, {0, 3}, still.Object());
  live.Object().Add<LivePart>();
  for (int i = 0; i < 5; ++i) Picture();
  ASSERT_TRUE(still.IsReady());
  EXPECT_EQ(Stats().drawables, 3);
  EXPECT_THAT(At({-3, 0}), Shows(kRed));
  // Over what is behind it, as it was.
  EXPECT_THAT(At({0, 0}), Shows(Color{0.125f, 0.625f, 0.125f}));
  EXPECT_THAT(At({0, 3}), Shows(kBlue));
  EXPECT_THAT(At({0, -2.5f}), Shows(Color{0.25f, 0.25f, 0.25f}));  // clear between them

  // A live part moves by itself, and the whole may slide by whole pixels (a unit is 108).
  live.Object().SetLocalPosition({0, -3});
  still.Object().SetPosition({1, 0});
  EXPECT_THAT(At({1, -3}), Shows(kBlue));
  EXPECT_THAT(At({-2, 0}), Shows(kRed));
  EXPECT_TRUE(still.IsReady());

  // What it stands for is drawn as it is once it changes, and painted again once it holds.
  red.color = kBlue;
  EXPECT_THAT(At({-2, 0}), Shows(kBlue));
  EXPECT_FALSE(still.IsReady());
  for (int i = 0; i < 4; ++i) Picture();
  EXPECT_TRUE(still.IsReady());
  EXPECT_THAT(At({-2, 0}), Shows(kBlue));
  EXPECT_THAT(At({1, 0}), Shows(Color{0.125f, 0.625f, 0.125f}));
}

// Once it has come to rest after any change of place or size but a slide by whole pixels, it is
// painted again where it lies, so it shows what it stands for exactly, and not a resampled picture.
TEST_F(StillPictureTest, ATranslucentOneIsPaintedAnewWhereItComesToRest) {
  auto& still = Make().Add<StillPicture>(StillPicture::Kind::Translucent);
  SceneObject& whole = still.Object();
  AddSquare(kRed, {}, whole);
  AddSquare(kGreen, {0.5f, 0.5f}, whole).Object().SetScale(0.25f);
  const auto asTheyAre = [&] {
    still.SetEnabled(false);
    const Bitmap picture = Picture();
    still.SetEnabled(true);
    return picture;
  };
  const auto settle = [] {
    for (int i = 0; i < 5; ++i) Picture();
  };
  settle();
  ASSERT_TRUE(still.IsReady());

  constexpr float kPixel = 1.0f / kPixelsPerUnit;
  const struct {
    const char* change;
    Vec2 position;
    float scale;
    bool isPaintedAgain;
  } cases[] = {
      {"a slide by whole pixels", {2, -1}, 1, false},
      {"a slide by a part of a pixel", {2 + 0.4f * kPixel, -1 + 0.3f * kPixel}, 1, true},
      {"a change of size", {2, -1}, 0.6f, true},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.change);
    whole.SetPosition(test.position);
    whole.SetScale(test.scale);
    Picture();
    EXPECT_EQ(still.IsReady(), !test.isPaintedAgain);
    settle();
    ASSERT_TRUE(still.IsReady());
    EXPECT_TRUE(Picture() == asTheyAre());
  }

  // A mask below is watched as well.
  auto& mask = whole.AddChild("Mask").Add<SpriteMask>();
  mask.boxes = {{{0, -1}, {1, 1}}};
  whole.Child(0).Get<Square>()->masking = Masking::Inside;
  settle();
  EXPECT_TRUE(Picture() == asTheyAre());
  mask.boxes = {{{-1, -1}, {0, 1}}};
  Picture();
  EXPECT_FALSE(still.IsReady());
  EXPECT_TRUE(Picture() == asTheyAre());
}

// Faded, from above or on its own object, it is painted as faint as it shows, once: so parts that
// overlap fade each as they do, and the one below shows through the one above, not as one picture
// faded, nor faded twice.
TEST_F(StillPictureTest, ATranslucentOneFadesAsItsPartsDo) {
  const auto middle = [] {
    const Bitmap picture = Picture();
    return picture.At(picture.width / 2, picture.height / 2);
  };
  const auto settle = [] {
    for (int i = 0; i < 5; ++i) Picture();
  };
  for (const bool isOwnFade : {false, true}) {
    SCOPED_TRACE(isOwnFade ? "its own" : "above it");
    SceneObject& overlay = AddOverlay();
    SceneObject& whole = overlay.AddChild("Still");
    auto& still = whole.Add<StillPicture>(StillPicture::Kind::Translucent);
    auto& fading = (isOwnFade ? whole : overlay).Add<ui::Group>();
    fading.alpha = 0.5f;
    AddSquare(kRed, {}, whole);
    AddSquare(kBlue, {}, whole);
    settle();
    ASSERT_TRUE(still.IsReady());
    EXPECT_THAT(middle(), Shows(Color{0.25f, 0, 0.5f}));

    // While the fade goes on it is drawn as it is, and painted again once it holds.
    fading.alpha = 1;
    EXPECT_THAT(middle(), Shows(kBlue));
    EXPECT_FALSE(still.IsReady());
    settle();
    ASSERT_TRUE(still.IsReady());
    EXPECT_THAT(middle(), Shows(kBlue));
    overlay.SetActive(false);
  }
}

TEST_F(StillPictureTest, HoldsTheLivePartsOfATranslucentOneWithinIt) {
  auto& outer = Make().Add<StillPicture>();
  AddSquare(kRed, {1, 1}, outer.Object());
  auto& inner = outer.Object().AddChild("Inner").Add<StillPicture>(StillPicture::Kind::Translucent);
  AddSquare(kGreen, {0.5f, 1}, inner.Object()).Object().SetScale(0.25f);
  SceneObject& live = AddSquare(kBlue, {1.5f, 1}, inner.Object()).Object();
  live.SetScale(0.25f);
  live.Add<LivePart>();
  for (int i = 0; i < 5; ++i) Picture();
  ASSERT_TRUE(inner.IsReady());
  outer.Refresh();
  EXPECT_THAT(At({0.5f, 1}), Shows(kGreen));
  EXPECT_THAT(At({1.5f, 1}), Shows(kBlue));
  EXPECT_THAT(At({1, 0.2f}), Shows(kRed));
}

// Such as what lies under a popup's dim: all that is drawn before it, in the order of drawing.
TEST_F(StillPictureTest, OneThatStandsBehindHoldsAllBeforeItAndWatchesTheStillPicturesThere) {
  Square& moving = AddSquare(kRed, {-3, 0});
  auto& bar = Make().Add<StillPicture>(StillPicture::Kind::Translucent);
  Square& inBar = AddSquare(kGreen, {0, 2}, bar.Object());
  inBar.Object().SetScale(0.5f);
  Square& dim = AddSquare(kWhite.WithAlpha(0.5f));
  dim.Object().SetScale(4);
  auto& behind = Make().Add<StillPicture>(StillPicture::Kind::Behind);
  Square& after = AddSquare(kBlue, {3, 0});
  after.Object().SetScale(0.5f);
  // Made later, but drawn before it.
  Square& below = AddSquare(kGreen, {0, -3});
  below.sorting.layer = -1;
  below.Object().SetScale(0.5f);
  const auto settle = [] {
    for (int i = 0; i < 5; ++i) Picture();
  };
  behind.SetEnabled(false);
  settle();
  ASSERT_TRUE(bar.IsReady());
  const Bitmap asTheyAre = Picture();
  behind.SetEnabled(true);
  Picture();
  ASSERT_TRUE(behind.IsReady());
  EXPECT_TRUE(Picture() == asTheyAre);

  // What moves before it holds, and what comes after it is drawn as it is.
  moving.Object().SetPosition({-3, 3});
  below.Object().SetPosition({-1, -3});
  after.color = kRed;
  EXPECT_THAT(At({-3, 0}), Shows(Color{1, 0.5f, 0.5f}));
  EXPECT_THAT(At({-3, 3}), Shows(Color{0.5f, 0.5f, 0.5f}));
  EXPECT_THAT(At({0, -3}), Shows(Color{0.5f, 1, 0.5f}));
  EXPECT_THAT(At({3, 0}), Shows(kRed));

  // A still picture in it that changes is drawn as it is, with all else before, until they hold.
  inBar.color = kBlue;
  EXPECT_THAT(At({0, 2}), Shows(Color{0.5f, 0.5f, 1}));
  EXPECT_FALSE(behind.IsReady());
  EXPECT_THAT(At({-3, 3}), Shows(Color{1, 0.5f, 0.5f}));
  settle();
  Picture();  // The frame after the still picture in it is painted.
  EXPECT_TRUE(behind.IsReady());
  moving.Object().SetPosition({-3, 0});
  EXPECT_THAT(At({-3, 3}), Shows(Color{1, 0.5f, 0.5f}));
  EXPECT_THAT(At({0, 2}), Shows(Color{0.5f, 0.5f, 1}));

  // Disabled, it lets all move again, and is painted anew when enabled.
  behind.SetEnabled(false);
  EXPECT_THAT(At({-3, 0}), Shows(Color{1, 0.5f, 0.5f}));
  EXPECT_FALSE(behind.IsReady());
  behind.SetEnabled(true);
  moving.Object().SetPosition({-3, 3});
  EXPECT_THAT(At({-3, 3}), Shows(Color{1, 0.5f, 0.5f}));
  EXPECT_TRUE(behind.IsReady());
}

// As a popup that opens with its screen: painted over the still pictures there as they are drawn,
// it would be painted again once they are painted.
TEST_F(StillPictureTest, OneThatStandsBehindFromTheFirstFrameWaitsForTheStillPicturesThere) {
  auto& bar = Make().Add<StillPicture>(StillPicture::Kind::Translucent);
  AddSquare(kGreen, {0, 2}, bar.Object()).Object().SetScale(0.5f);
  auto& behind = Make().Add<StillPicture>(StillPicture::Kind::Behind);
  for (int i = 0; i < 12 && !behind.IsReady(); ++i) {
    Picture();
    EXPECT_TRUE(!behind.IsReady() || bar.IsReady()) << "frame " << i;
  }
  EXPECT_TRUE(behind.IsReady());
  EXPECT_THAT(At({0, 2}), Shows(kGreen));
}

TEST_F(StillPictureTest, OneThatStandsBehindWaitsForWhatPassesThereToGo) {
  struct Burst : Square {
    bool IsPassing() const override { return isPassing; }
    bool isPassing = true;
  };
  auto& burst = Make().Add<Burst>();
  burst.color = kRed;
  const auto& behind = Make().Add<StillPicture>(StillPicture::Kind::Behind);
  for (int i = 0; i < 5; ++i) Picture();
  EXPECT_FALSE(behind.IsReady());
  burst.isPassing = false;
  for (int i = 0; i < 5; ++i) Picture();
  EXPECT_TRUE(behind.IsReady());
}

// A translucent one may be a live part of another, drawn in its order over the other's picture.
TEST_F(StillPictureTest, ATranslucentOneServesAsALivePartOfAnother) {
  auto& outer = Make().Add<StillPicture>(StillPicture::Kind::Translucent);
  AddSquare(kRed, {}, outer.Object());
  SceneObject& turning = AddSquare(kGreen, {0, 0}, outer.Object()).Object();
  turning.SetScale(0.6f);
  turning.Add<LivePart>();
  auto& over = outer.Object().AddChild("Over").Add<StillPicture>(StillPicture::Kind::Translucent);
  over.Object().Add<LivePart>();
  AddSquare(kBlue, {0.5f, 0}, over.Object()).Object().SetScale(0.25f);
  for (int i = 0; i < 5; ++i) Picture();
  ASSERT_TRUE(outer.IsReady());
  ASSERT_TRUE(over.IsReady());
  EXPECT_THAT(At({0.5f, 0}), Shows(kBlue));
  EXPECT_THAT(At({-0.25f, 0}), Shows(kGreen));
  EXPECT_THAT(At({-0.8f, 0}), Shows(kRed));
  turning.SetRotation(45);
  EXPECT_THAT(At({0.5f, 0}), Shows(kBlue));
  EXPECT_TRUE(over.IsReady());
}

}  // namespace
}  // namespace mirt
