/*
 * Runs small worlds of bodies and colliders step by step and checks where things end up and which
 * contacts are told. Tests build their objects with Shape, Floor and Ball, let time pass with
 * Steps, then compare positions, speeds or the letters that a Recorder has gathered. Changes made
 * between steps show in the contact log after the next step, whereas the spatial queries answer at
 * once. Expected numbers rest on a physics step of 0.02 s.
 */
#include "engine/input/pointer.h"
#include "engine/physics/body.h"
#include "engine/physics/queries.h"
#include "engine/physics/soft_body.h"
#include "engine/physics/spring_joint.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace mirt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kGround = 1;

// Writes a letter for each contact: capitals for solids.
struct Recorder : Component {
  void OnTriggerEnter(Collider& other) override { Note('e', other); }
  void OnTriggerStay(Collider& other) override { Note('s', other); }
  void OnTriggerExit(Collider& other) override { Note('x', other); }
  void OnCollisionEnter(Collider& other) override { Note('E', other); }
  void OnCollisionStay(Collider& other) override { Note('S', other); }
  void OnCollisionExit(Collider& other) override { Note('X', other); }

  // The letter is written before the reaction runs, so the log holds the contact even when the
  // reaction destroys the other object.
  void Note(char letter, Collider& other) {
    log += letter;
    if (react) react(other);
  }
  // Empties the log as it hands it over, so that the next check sees only what came since.
  std::string Take() { return std::exchange(log, {}); }

  std::string log;
  // May be empty, in which case contacts are only logged.
  std::function<void(Collider&)> react;
};

// Each contact hook is told only to the components that override it, however they do.
class ExitListener : public Component {
  void OnCollisionExit(Collider& /*other*/) override {}
};
class StayListener : public ExitListener {
  void OnTriggerStay(Collider& /*other*/) override {}
};
// One bit for each of the six hooks, worked out at compile time.
static_assert(HooksOf<Recorder>().contacts == 0b111111);
static_assert(HooksOf<ExitListener>().contacts == BitOf(ContactHook::CollisionExit));
// An override inherited from a base counts as much as the class's own.
static_assert(HooksOf<StayListener>().contacts ==
              (BitOf(ContactHook::CollisionExit) | BitOf(ContactHook::TriggerStay)));
static_assert(HooksOf<Body>().contacts == 0 && HooksOf<Collider>().contacts == 0);

class PhysicsTest : public EngineTest {
 protected:
  // A frame here lasts as long as a physics step, so a count of frames is a count of steps.
  void Steps(int count = 1) {
    for (int i = 0; i < count; ++i) engine.RunFrame(kPhysicsStep);
  }

  static Collider& Shape(Vec2 position, const ColliderOptions& options) {
    SceneObject& object = Make();
    object.SetPosition(position);
    return object.Add<Collider>(options);
  }
  // Its top is at 0.
  static Collider& Floor() { return Shape({0, -2}, {.size = {400, 4}, .layer = kGround}); }
  // With a radius of 0.5, a ball at rest on Floor has its centre at a height of 0.5.
  static Body& Ball(Vec2 position, const BodyOptions& options = {}) {
    return Shape(position, {.radius = 0.5f}).Object().Add<Body>(options);
  }
};

TEST_F(PhysicsTest, AForceLastsOneStepAndMassIgnoresTheShape) {
  Body& ball = Ball({}, {.mass = 4, .gravityScale = 0});
  Steps();
  // Three times the size is nine times the area; the speed expected below holds only if the mass
  // is still 4.
  ball.Object().SetScale(3);
  ball.AddForce({200, 0});
  Steps(5);
  // 200 / 4 gives 50 a second squared, which over one step of 0.02 s makes 1. Lasting all five
  // steps, the force would make 5.
  EXPECT_FLOAT_EQ(ball.Velocity().x, 1);
}

TEST_F(PhysicsTest, ABodyCanBeSetUpWhileInactiveAndIsMovedByItsObject) {
  SceneObject& object = Make();
  object.SetActive(false);
  Body& body = object.Add<Body>(BodyOptions{.gravityScale = 0});
  // Given while the object is inactive, the impulse has to be kept: nothing moves for five steps,
  // then the body sets off at speed 1 and covers 1 unit in 50 steps.
  body.AddImpulse({1, 0});
  object.SetPosition({3, 4});
  Steps(5);
  EXPECT_EQ(body.Position(), Vec2(3, 4));
  object.SetActive(true);
  Steps(50);
  EXPECT_NEAR(body.Position().x, 4, 1e-3);
  object.SetPosition({-1, 0});
  Steps();
  // Placing the object moves the body but leaves its speed: -1 + 1 * 0.02 = -0.98.
  EXPECT_NEAR(body.Position().x, -0.98f, 1e-5);
}

TEST_F(PhysicsTest, DrawingIsSmoothAlsoWhileTheGameTurnsTheObject) {
  Body& ball = Ball({}, {.gravityScale = 0});
  ball.SetVelocity({6, 0});
  Step(3);
  for (int frame = 0; frame < 20; ++frame) {
    const float before = ball.Object().Position().x;
    // Turning the object must not pull its drawn position back to where the last physics step left
    // the body.
    ball.Object().SetRotation(frame * 5.0f);
    Step();
    // 6 units a second over a sixtieth of a second is 0.1. Unsmoothed, a frame would move by whole
    // steps of 0.12 or not at all.
    EXPECT_NEAR(ball.Object().Position().x - before, 0.1f, 1e-3);
  }
}

TEST_F(PhysicsTest, StayComesEveryStepAtRestUntilTheSolidBecomesATrigger) {
  Floor();
  for (const ColliderOptions& shape : {ColliderOptions{.radius = 0.5f}, {.size = {1, 1}}}) {
    Collider& collider = Shape({0, 2}, shape);
    Body& body = collider.Object().Add<Body>();
    auto& recorder = collider.Object().Add<Recorder>();
    auto& spare = collider.Object().Add<ExitListener>();
    Steps(500);
    // One enter and then nothing but stays: a bounce would put an X and another E in between.
    EXPECT_THAT(recorder.Take(), testing::MatchesRegex("ES+"));
    EXPECT_NEAR(body.Position().y, 0.5f, 0.03f);
    // Another listener leaving takes nothing from this one.
    spare.Remove();
    // The change ends the solid contact and begins a trigger one in its place. With nothing to
    // hold it up, the body then sinks through the floor and leaves it, which gives the last x.
    collider.SetTrigger(true);
    Steps(100);
    EXPECT_THAT(recorder.Take(), testing::MatchesRegex("Xes+x"));
  }
}

TEST_F(PhysicsTest, TriggersWithoutBodiesMeetAndAPooledOneEntersAnew) {
  auto& recorder = Shape({}, {.radius = 1, .isTrigger = true}).Object().Add<Recorder>();
  SceneObject& other = Shape({5, 0}, {.size = {1, 1}, .isTrigger = true}).Object();
  Steps();
  // The box's near edge comes to 1.4 - 0.5 = 0.9, just within the circle's radius of 1.
  other.SetPosition({1.4f, 0});
  Steps(3);
  // Off and on again with no step between still counts as leaving and coming anew, so the next
  // step logs "xe" and not "s".
  other.SetActive(false);
  other.SetActive(true);
  Steps();
  // Shrunk to its centre at 1.4, the box is outside the circle: one x, and nothing for the second
  // step.
  other.SetScale(0);
  Steps(2);
  EXPECT_EQ(recorder.log, "essxex");
}

TEST_F(PhysicsTest, AChildColliderMirrorsReportsToItsBodyAndCanChangeBodies) {
  Body& fish = Ball({}, {.gravityScale = 0});
  auto& recorder = fish.Object().Add<Recorder>();
  SceneObject& rig = fish.Object().AddChild("Rig");
  // Reaches from x = 0 to 2, on the far side from the circle at -3. Scaled by -2 it reaches from
  // -4 to 0 and takes the circle in; mirrored without growing, it would stop at -2.
  auto& mouth = rig.AddChild("Mouth").Add<Collider>(
      ColliderOptions{.size = {2, 1}, .offset = {1, 0}, .isTrigger = true});
  Shape({-3, 0}, {.radius = 0.2f});
  Steps();
  EXPECT_EQ(recorder.Take(), "");
  rig.SetScale({-2, 1});
  Steps();
  EXPECT_EQ(recorder.Take(), "e");

  Body& other = Ball({9, 9});
  rig.SetParent(other.Object());
  // The new body is known at once, before a step has run.
  EXPECT_EQ(mouth.GetBody(), &other);
  Steps();
  // The object and its child collider stay, now with no body above them.
  other.Remove();
  Steps(2);
  EXPECT_EQ(mouth.GetBody(), nullptr);
}

TEST_F(PhysicsTest, AContactMayDestroyAndMakeBodiesAndWhatIsUsedUpTouchesNoMore) {
  Floor();
  const Handle<Body> bullet = Ball({0, 0.5f});
  std::vector<Recorder*> targets;
  for (int i = 0; i < 2; ++i) {
    targets.push_back(&Shape({}, {.radius = 1, .isTrigger = true}).Object().Add<Recorder>());
    targets.back()->Object().Get<Collider>()->SetLayer(2);
    // Runs in the midst of contact reporting. Both targets overlap the bullet in the same step, so
    // the second must not be told of it once the first has destroyed it.
    targets.back()->react = [](Collider& other) {
      other.Object().Destroy();
      Ball({20, 3});
    };
  }
  // Keeps the targets from meeting the floor or each other, which their reactions would destroy.
  SetLayerMeetsOnly(2, LayerMask::Of(0));
  Steps(3);
  EXPECT_FALSE(bullet);
  EXPECT_EQ(targets[0]->log, "e");
  EXPECT_EQ(targets[1]->log, "");
}

TEST_F(PhysicsTest, LayersAndIgnoredPairsLetARestingBodyFall) {
  Collider& floor = Floor();
  Body& ignored = Ball({0, 0.5f});
  Body& filtered = Ball({3, 0.5f});
  Steps(10);
  // The two already touch and the ball is at rest, so the contact must end and the ball start
  // moving without anything pushing it.
  floor.Ignore(*ignored.Object().Get<Collider>());
  Steps(30);
  EXPECT_LT(ignored.Position().y, -1);
  EXPECT_GT(filtered.Position().y, 0.4f);
  SetLayersMeet(kGround, 0, false);
  Steps(30);
  EXPECT_LT(filtered.Position().y, -1);
}

// Box2D hears of a moving solid that meets only still ones just near them, soon enough for the
// fastest, and of one that meets moving ones always.
TEST_F(PhysicsTest, SolidsLandHoweverFastTheyComeAndMovingOnesMeetInMidWater) {
  constexpr int kFaller = 2;
  SetLayerMeetsOnly(kFaller, LayerMask::Of(kGround));
  // Thinner than a fast one goes in a step.
  Shape({0, -0.05f}, {.size = {400, 0.1f}, .layer = kGround});
  std::vector<Body*> fallers;
  // At 180 a second a body goes 3.6 units in a step, 36 times the floor's thickness.
  for (const float speed : {0.0f, 60.0f, 120.0f, 180.0f}) {
    fallers.push_back(
        &Shape({speed / 10, 40}, {.radius = 0.5f, .layer = kFaller}).Object().Add<Body>());
    fallers.back()->SetVelocity({0, -speed});
  }
  Body& left = Ball({-3, 20}, {.gravityScale = 0});
  Body& right = Ball({3, 20}, {.gravityScale = 0});
  left.SetVelocity({5, 0});
  right.SetVelocity({-5, 0});
  Steps(300);
  for (const Body* faller : fallers) EXPECT_NEAR(faller->Position().y, 0.5f, 0.03f);
  // Closing at 10 a second over a gap of 5, they touch after half a second. Had they missed each
  // other, they would long since have changed sides.
  EXPECT_LT(left.Position().x, right.Position().x);
}

TEST_F(PhysicsTest, QueriesSeeWhatWasPlacedThisFrame) {
  Collider& box = Shape({}, {.size = {4, 0.4f}, .layer = 3});
  Collider& circle = Shape({0, 1}, {.radius = 0.5f});
  box.Object().SetPosition({0, 5});
  // Turned upright about (0, 5), the box spans x from -0.2 to 0.2 and y from 3 to 7. No step runs
  // before the queries below.
  box.Object().SetRotation(90);
  EXPECT_THAT(CollidersAt({0, 6.5f}), ElementsAre(&box));
  EXPECT_THAT(CollidersAt({1, 5}), IsEmpty());
  // The other circle overlaps this one too, but is not on layer 3.
  EXPECT_THAT(OverlapCircle({0, 2.2f}, 1, LayerMask::Of(3)), ElementsAre(&box));
  EXPECT_TRUE(circle.Contains({0.9f, 1}, 2));

  // The direction has a length of 2, yet distances are in world units: the box's lower edge at y =
  // 3 is 2 away, within the reach of 2.5. The circle comes first, as the ray starts inside it.
  const auto hits = CastRay({0, 1}, {0, 2}, 2.5f);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider, &circle);
  EXPECT_NEAR(hits[1].distance, 2, 1e-4);
  EXPECT_THAT(CastRay({0, -1}, {0, 1}, 1), IsEmpty());
}

TEST_F(PhysicsTest, ThePointerReachesAnObjectThroughTheCollidersBelowIt) {
  struct Pressable : Component, PointerReceiver {};
  SceneObject& coin = Make();
  coin.Add<Pressable>();
  auto& collider = coin.AddChild("Area").Add<Collider>(ColliderOptions{.radius = 1});
  coin.SetPosition({3, 2});
  // Receivers are looked up by screen point, so the world point is converted first.
  const auto at = [](Vec2 point) { return ReceiversAt(WorldToScreen().Point(point)); };
  EXPECT_THAT(at({3.9f, 2}), ElementsAre(&coin));
  EXPECT_THAT(at({4.1f, 2}), IsEmpty());
  collider.SetEnabled(false);
  EXPECT_THAT(at({3, 2}), IsEmpty());
}

TEST_F(PhysicsTest, ASpringReelsInItsCatchAndOutlivesIt) {
  auto& spring = Make().Add<SpringJoint>(SpringOptions{.anchor = {0, 1}});
  Body& prey = Ball({4, 4}, {.gravityScale = 0});
  spring.connectedBody = prey;
  Steps(100);
  EXPECT_LT(Distance(prey.Position(), {0, 1}), 0.05f);
  prey.Object().Destroy();
  // Passes if stepping with the caught body gone does no harm.
  Steps(2);
}

TEST_F(PhysicsTest, ASoftBodyJumpsSquashesAndSettles) {
  Floor();
  SceneObject& object = Make();
  object.SetPosition({0, 1});
  object.SetScale(0.6f);
  auto& blob = object.Add<SoftBody>(
      SoftBodyOptions{.body = {.mass = 20, .gravityScale = 0.5f, .drag = 0.5f}});
  Steps(200);
  EXPECT_TRUE(blob.IsGrounded(LayerMask::Of(kGround)));
  // Measured in the object's own units, before its scale of 0.6.
  const float restingTop = blob.Ring().Reach({0, 1});

  blob.Centre().AddForce({3000, 10000});
  Steps(10);
  EXPECT_FALSE(blob.IsGrounded(LayerMask::Of(kGround)));
  float lowestTop = 1;
  for (int step = 0; step < 500; ++step) {
    Steps();
    // Keeps the flattest moment, since the squash on landing is over long before the loop ends.
    lowestTop = std::min(lowestTop, blob.Ring().Reach({0, 1}));
  }
  EXPECT_LT(lowestTop, 0.85f);
  EXPECT_NEAR(blob.Ring().Reach({0, 1}), restingTop, 0.005f);
  // The reach downwards times the scale is the world distance from the centre to the floor, whose
  // top is at 0, and so equals the centre's height.
  EXPECT_NEAR(blob.Ring().Reach({0, -1}) * 0.6f, blob.Centre().Position().y, 0.01f);
}

}  // namespace
}  // namespace mirt
