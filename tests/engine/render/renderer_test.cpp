#include "engine/render/renderer.h"

#include "engine/animation/rig.h"
#include "engine/render/camera.h"
#include "engine/render/lightning_bolt.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_view.h"
#include "engine/render/still_picture.h"
#include "engine/render/trail.h"
#include "engine/ui/canvas.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/place.h"
#include "engine/window/capture.h"
#include "support/engine_test.h"

namespace mirt {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

// Two units each way.
struct Square : Drawable {
  void Draw(Painter& painter) const override { painter.FillBox(Bounds()); }
  Box Bounds() const override { return Box::Around({}, Vec2(2 * kPixelsPerUnit)); }
};

MATCHER_P(Shows, color, "") {
  const auto isNear = [](int byte, float value) { return std::abs(byte - value * 255) <= 2; };
  return isNear(arg.r, color.r) && isNear(arg.g, color.g) && isNear(arg.b, color.b);
}

class RendererTest : public EngineTest {
 protected:
  static Square& AddSquare(Color color, Vec2 position = {}, SceneObject& parent = SceneRoot()) {
    auto& square = parent.AddChild("Square").Add<Square>();
    square.Object().SetLocalPosition(position);
    square.color = color;
    return square;
  }

  static SceneObject& AddOverlay() { return Make().Add<Canvas>().Object(); }
  static Bitmap Picture() { return CaptureScreen().value(); }
  static const RenderStats& Stats() { return Renderer::Current()->Stats(); }

  static Pixel At(Vec2 world) {
    const Vec2 pixel = WorldToScreen().Point(world);
    return Picture().At(FloorToInt(pixel.x), FloorToInt(ScreenSize().y - pixel.y));
  }
};

TEST_F(RendererTest, DrawsByLayerThenOrderThenDepthWithOverlaysOnTop) {
  AddSquare(kRed).Object().SetDepth(1);
  Square& green = AddSquare(kGreen);
  Square& blue = AddSquare(kBlue);
  EXPECT_THAT(At({}), Shows(kRed));
  green.sorting = {0, 1};
  EXPECT_THAT(At({}), Shows(kGreen));
  blue.sorting = {1, -5};
  EXPECT_THAT(At({}), Shows(kBlue));
  AddSquare(kWhite, {}, AddOverlay());
  EXPECT_THAT(At({}), Shows(kWhite));
}

TEST_F(RendererTest, BatchesJoinOnlyWhereThePictureStaysTheSame) {
  AddSquare(kRed);
  AddSquare(kGreen).look.hue = 0.5f;
  Square& last = AddSquare(kBlue);
  EXPECT_THAT(At({}), Shows(kBlue));
  EXPECT_EQ(Stats().drawCalls, 3);
  last.Object().SetPosition({4, 0});
  EXPECT_THAT(At({4, 0}), Shows(kBlue));
  EXPECT_EQ(Stats().drawCalls, 2);
  // Brightness and saturation part no batch, and stay with their own object.
  last.look.brightness = 0;
  AddSquare(kRed).Object().SetPosition({-4, 0});
  EXPECT_THAT(At({4, 0}), Shows(kBlack));
  EXPECT_THAT(At({-4, 0}), Shows(kRed));
  EXPECT_EQ(Stats().drawCalls, 2);
}

TEST_F(RendererTest, BlendsOverTheBackgroundWithGroupAlphaOrByAdding) {
  Make().Add<Camera>().background = kBlue;
  SceneObject& group = Make();
  group.Add<ui::Group>().alpha = 0.5f;
  Square& square = AddSquare(kRed.WithAlpha(0.5f), {}, group);
  EXPECT_THAT(At({}), Shows(Color{0.25f, 0, 0.75f}));
  square.blend = Blend::Add;
  EXPECT_THAT(At({}), Shows(Color{0.25f, 0, 1}));
}

TEST_F(RendererTest, AClipCutsOffWhatIsBelowIt) {
  SceneObject& clip = AddOverlay().AddChild("Clip", {.position = {0, 54}, .size = {400, 108}});
  clip.Add<ui::Clip>();
  AddSquare(kRed, {0, -54}, clip);
  EXPECT_THAT(At({0, 0.5f}), Shows(kRed));
  EXPECT_THAT(At({0, -0.5f}), Shows(kBlack));
}

TEST_F(RendererTest, MasksShowOneSideOnly) {
  auto& mask = Make().Add<SpriteMask>();
  mask.boxes = {{{0, -1}, {1, 1}}};
  AddSquare(kRed).masking = Masking::Inside;
  AddSquare(kGreen).masking = Masking::Outside;
  EXPECT_THAT(At({0.5f, 0}), Shows(kRed));
  EXPECT_THAT(At({-0.5f, 0}), Shows(kGreen));

  mask.boxes.clear();
  mask.sprite = "items/Coin2"_sprite;
  EXPECT_THAT(At({}), Shows(kRed));
  EXPECT_THAT(At({0.9f, 0.9f}), Shows(kGreen));
}

TEST_F(RendererTest, AShakeMovesTheWorldButNotAnOverlay) {
  auto& camera = Make().Add<Camera>();
  AddSquare(kRed, {}, AddOverlay());
  const Bitmap overlay = Picture();
  Square& inWorld = AddSquare(kGreen, {4, 0});
  const Bitmap both = Picture();
  camera.Shake({.strength = 1});
  EXPECT_FALSE(Picture() == both);
  inWorld.SetEnabled(false);
  EXPECT_TRUE(Picture() == overlay);
}

TEST_F(RendererTest, SkipsWhatIsOutOfViewOrBehindAnOpaqueScreen) {
  AddSquare(kRed, {40, 0});
  AddSquare(kRed);
  AddSquare(kGreen).Object().SetScale(20);
  EXPECT_THAT(At({}), Shows(kGreen));
  EXPECT_EQ(Stats().drawables, 2);
  EXPECT_EQ(Stats().triangles, 2);
}

TEST_F(RendererTest, AnOpaquePictureCutToCoverTheScreenHidesAllBehindIt) {
  AddSquare(kRed).Object().SetScale(20);
  AddOverlay()
      .AddChild("Backdrop", ui::Fill())
      .Add<ui::Image>("menu/Backdrop"_sprite, ui::Fit::Cover);
  const Pixel middle = Picture().At(RoundToInt(ScreenSize().x / 2), RoundToInt(ScreenSize().y / 2));
  EXPECT_THAT(middle, testing::Not(Shows(kRed)));
  EXPECT_EQ(Stats().triangles, 2);
}

TEST_F(RendererTest, AStillPictureDrawsWhatIsBelowItAsOneCutToTheFirst) {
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

TEST_F(RendererTest, AStillPictureUnderACanvasShowsWhatItStandsFor) {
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
  // Painted once, half faded in, on the view's pixels, and copied from then on, to the same pixels.
  fading.alpha = 1;
  EXPECT_TRUE(Picture() == asItIs);
  EXPECT_EQ(Stats().drawables, 1);
}

TEST_F(RendererTest, ATranslucentStillPictureWatchesWhatItStandsForAndLeavesItsLivePartsApart) {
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

  // A live part moves by itself, and the whole may move.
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
TEST_F(RendererTest, ATranslucentStillPictureIsPaintedAnewWhereItComesToRest) {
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

TEST_F(RendererTest, AStillPictureHoldsTheLivePartsOfATranslucentOneWithinIt) {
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

TEST_F(RendererTest, LooksAlterTheColours) {
  Square& square = AddSquare(kRed);
  const std::pair<Look, Color> cases[] = {
      {{.hue = 1.0f / 3}, kGreen},
      {{.brightness = 0.5f}, {0.5f, 0, 0}},
      {{.saturation = 0}, {0.3f, 0.3f, 0.3f}},
      {{.strongTint = 1, .tint = kBlue}, {0, 0, 0.45f}},
      {{.alphaDissolve = 0}, kBlack},
      {{.glowDissolve = 0}, kBlack},
  };
  for (const auto& [look, color] : cases) {
    square.look = look;
    EXPECT_THAT(At({}), Shows(color));
  }
}

TEST_F(RendererTest, EveryPatternShowsOnARigAndTheSameTwice) {
  auto& rig = Make().Add<Rig>("fish/Guppy"_rig, "swim");
  RunFor(0.5f);
  const Bitmap plain = Picture();
  for (float Look::* amount :
       {&Look::alphaDissolve, &Look::glowDissolve, &Look::hueShift, &Look::rainbow, &Look::hologram,
        &Look::frozen, &Look::camouflage, &Look::burn}) {
    rig.look = {};
    rig.look.*amount = 0.5f;
    const Bitmap picture = Picture();
    EXPECT_FALSE(picture == plain);
    EXPECT_TRUE(picture == Picture());
  }
}

TEST_F(RendererTest, PagesThatANewSceneDoesNotUseMakeRoomForItsOwn) {
  static constexpr SceneEntry kScenes[] = {{"Empty", [](SceneObject&) {}}};
  SetScenes(kScenes);
  const auto bytesInNewSceneWith = [&](Sprite sprite) {
    LoadScene("Empty");
    RunFor(0.1f);
    Make().Add<SpriteView>(sprite);
    Picture();
    return Stats().textureBytes;
  };
  const std::size_t small = bytesInNewSceneWith("ambience/Bubble"_sprite);
  EXPECT_GT(bytesInNewSceneWith("items/Coin2"_sprite), small);
  EXPECT_EQ(bytesInNewSceneWith("ambience/Bubble"_sprite), small);
}

TEST_F(RendererTest, ATranslucentLineIsEvenThroughItsRoundJoin) {
  auto& line = Make().Add<LineView>(LineStyle{.width = 1});
  line.points = {{-3, 0}, {0, 0}, {0, 0}, {0, 3}};
  line.color = kRed.WithAlpha(0.5f);
  for (const Vec2& inside : {Vec2{-2, 0}, {-0.2f, 0.3f}, {0.3f, -0.3f}, {0, 3.4f}}) {
    EXPECT_THAT(At(inside), Shows(Color{0.5f, 0, 0}));
  }
  EXPECT_THAT(At({0.45f, -0.45f}), Shows(kBlack));
}

TEST_F(RendererTest, ATrailStaysBehindItsObjectAndRunsOut) {
  auto& trail = Make().Add<Trail>(LineStyle{.width = 0.5f}, 0.5f);
  Step();
  trail.Object().SetPosition({4, 0});
  Step();
  EXPECT_THAT(At({2, 0}), Shows(kWhite));
  RunFor(0.6f);
  EXPECT_THAT(At({2, 0}), Shows(kBlack));
}

TEST_F(RendererTest, ABoltFollowsItsTargetOutlivesItAndEnds) {
  SceneObject& target = Make();
  Make().Add<LightningBolt>().Strike(Vec2{-4, 0}, target, 1);
  target.SetPosition({3, 3});
  target.Destroy();
  Step(2);
  EXPECT_GT(At({3, 3}).b, 128);
  RunFor(1);
  EXPECT_THAT(At({3, 3}), Shows(kBlack));
}

}  // namespace
}  // namespace mirt
