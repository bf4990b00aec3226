/*
 * Draws small scenes into pictures and checks the colours at chosen points, along with the counts
 * of what was drawn. At and Picture draw the scene as it stands, so a test changes an object and
 * looks again, and Stats tells of the latest drawing. The background is black unless a camera sets
 * another.
 */
#include "engine/render/renderer.h"

#include "engine/animation/rig.h"
#include "engine/render/camera.h"
#include "engine/render/lightning_bolt.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_view.h"
#include "engine/render/trail.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/place.h"
#include "support/renderer_test.h"

namespace mirt {
namespace {

TEST_F(RendererTest, DrawsByLayerThenOrderThenDepthWithOverlaysOnTop) {
  AddSquare(kRed).Object().SetDepth(1);
  Square& green = AddSquare(kGreen);
  Square& blue = AddSquare(kBlue);
  EXPECT_THAT(At({}), Shows(kRed));
  // Order beats depth, and below a higher layer beats order even with -5.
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
  // Red and blue could share a call, but green lies between them and overlaps both, so joining
  // them would change the picture. Once blue is moved aside, it can join red.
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
  // The alphas multiply: 0.5 * 0.5 = 0.25 of red over 0.75 of the blue. Adding leaves the blue
  // whole.
  EXPECT_THAT(At({}), Shows(Color{0.25f, 0, 0.75f}));
  square.blend = Blend::Add;
  EXPECT_THAT(At({}), Shows(Color{0.25f, 0, 1}));
}

TEST_F(RendererTest, AClipCutsOffWhatIsBelowIt) {
  // Centred 54 up and 108 high, the clip has its lower edge at the middle of the screen. The
  // square's -54 brings it back to that middle, half in and half out.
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

  // Without its boxes, the mask takes its shape from the sprite alone.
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
  // The camera still shakes here, so an overlay that moved with it would differ from the picture
  // taken before.
  EXPECT_TRUE(Picture() == overlay);
}

TEST_F(RendererTest, SkipsWhatIsOutOfViewOrBehindAnOpaqueScreen) {
  AddSquare(kRed, {40, 0});
  AddSquare(kRed);
  AddSquare(kGreen).Object().SetScale(20);
  EXPECT_THAT(At({}), Shows(kGreen));
  // The square at 40 is out of view and not counted. The red one behind the large green one is
  // counted but adds no triangles.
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
  // The backdrop's own two; the red square adds none.
  EXPECT_EQ(Stats().triangles, 2);
}

TEST_F(RendererTest, LooksAlterTheColours) {
  Square& square = AddSquare(kRed);
  // A dissolve of 0 leaves nothing of the square, so the background shows. Without saturation, red
  // turns into a grey of 0.3 rather than a third.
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
    // Clears the amount set in the round before, so that each pattern is compared with the plain
    // rig by itself.
    rig.look = {};
    rig.look.*amount = 0.5f;
    const Bitmap picture = Picture();
    EXPECT_FALSE(picture == plain);
    // No time passes between the two pictures, so a pattern must not change merely by being drawn
    // again.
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
  // Back to the small figure only if the coin's larger page has been freed.
  EXPECT_EQ(bytesInNewSceneWith("ambience/Bubble"_sprite), small);
}

TEST_F(RendererTest, ATranslucentLineIsEvenThroughItsRoundJoin) {
  auto& line = Make().Add<LineView>(LineStyle{.width = 1});
  // The doubled point makes a piece of no length, which has no direction of its own to build a
  // join from.
  line.points = {{-3, 0}, {0, 0}, {0, 0}, {0, 3}};
  line.color = kRed.WithAlpha(0.5f);
  // (-0.2, 0.3) lies within both arms, and painted twice would show 0.75 of red. (0.3, -0.3) is
  // 0.42 from the corner, within the half width of 0.5, and (0, 3.4) is in the round end. The
  // point checked after the loop is 0.64 from the corner, outside the join.
  for (const Vec2& inside : {Vec2{-2, 0}, {-0.2f, 0.3f}, {0.3f, -0.3f}, {0, 3.4f}}) {
    EXPECT_THAT(At(inside), Shows(Color{0.5f, 0, 0}));
  }
  EXPECT_THAT(At({0.45f, -0.45f}), Shows(kBlack));
}

TEST_F(RendererTest, ATrailStaysBehindItsObjectAndRunsOut) {
  auto& trail = Make().Add<Trail>(LineStyle{.width = 0.5f}, 0.5f);
  // Lets the trail note where it starts before the object jumps; the point looked at is halfway
  // along.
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
  // Destroyed before a frame has run since its move, yet the bolt must still end at its last
  // place.
  target.Destroy();
  Step(2);
  EXPECT_GT(At({3, 3}).b, 128);
  RunFor(1);
  EXPECT_THAT(At({3, 3}), Shows(kBlack));
}

}  // namespace
}  // namespace mirt
