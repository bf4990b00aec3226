/*
 * Checks when component hooks, routines, tweens and signal callbacks run, and when objects,
 * handles and callbacks die. The main probe is a component that writes a word into a shared
 * journal from its hooks; tests compare the journal as a whole, so a missing or extra call fails
 * as surely as a wrong order. Reading it in stages means emptying it with std::exchange in
 * between. Destroying an object or loading a scene takes effect when a frame runs, so those tests
 * step the engine before they look for the result.
 */
#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/object_pool.h"
#include "engine/ui/place.h"
#include "support/engine_test.h"

namespace mirt {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

struct Witness : Component {
  explicit Witness(Journal& into) : journal(into) {}

  void OnCreate() override { journal.push_back("create" + label); }
  void OnEnable() override { journal.push_back("enable"); }
  void OnStart() override { journal.push_back("start"); }
  void OnPhysicsStep() override { journal.push_back("step"); }
  void OnEarlyFrame() override { journal.push_back("early"); }
  void OnFrame() override { journal.push_back("frame"); }
  void OnAnimate() override { journal.push_back("animate"); }
  void OnLateFrame() override { journal.push_back("late"); }
  void OnDisable() override { journal.push_back("disable"); }
  void OnDestroy() override { journal.push_back("destroy"); }

  // Writes nothing until its first wait is over, so each entry marks the point in a frame where
  // that kind of wait resumes.
  Routine Follow() {
    co_await NextFrame();
    journal.push_back("routine");
    co_await EndOfFrame();
    journal.push_back("end of frame");
  }

  Journal& journal;
  // Read when OnCreate runs, so a label set after Add reaches the journal only if the hook was
  // held back until then.
  std::string label;
};

// The journal outlives the engine, whose end runs the last hooks.
struct WithJournal {
  Journal journal;
};
// Bases are destroyed in reverse order, so WithJournal has to stand first.
class LifecycleTest : protected WithJournal, public EngineTest {};

TEST_F(LifecycleTest, HooksRunInTheOrderOfAFrame) {
  Witness& witness = Make().Add<Witness>(journal);
  EXPECT_THAT(std::exchange(journal, {}), ElementsAre("create", "enable"));

  witness.StartRoutine(witness.Follow());
  tween::After(witness, 0, [this] { journal.push_back("tween"); });
  // This only dooms the object: it still gets every hook of the coming frame, and even a new
  // connection to it is heard.
  witness.Object().Destroy();
  engine.frameBegins.Connect(witness, [this] { journal.push_back("answers"); });
  // Long enough for one physics step, as the single "step" below requires.
  engine.RunFrame(0.025f);
  EXPECT_THAT(journal, ElementsAre("answers", "start", "step", "early", "frame", "routine", "tween",
                                   "animate", "late", "end of frame", "disable", "destroy"));
}

TEST_F(LifecycleTest, ATemplateIsWiredBeforeItsHooksAndAnInactivePartWaits) {
  SceneObject& hidden = Instantiate(
      [this](SceneObject& parent) -> SceneObject& {
        SceneObject& root = parent.AddChild("Root");
        // Outside Instantiate, Add runs OnCreate at once; here it must wait, or the entry would
        // lack " wired".
        root.Add<Witness>(journal).label = " wired";
        SceneObject& part = root.AddChild("Part");
        part.Add<Witness>(journal).label = " part";
        part.SetActive(false);
        // Instantiate hands back what this function returns, here the part and not the root, so
        // the test can wake it later.
        return part;
      },
      SceneRoot());
  EXPECT_THAT(std::exchange(journal, {}), ElementsAre("create wired", "enable"));

  hidden.SetActive(true);
  EXPECT_THAT(journal, ElementsAre("create part", "enable"));
}

TEST_F(LifecycleTest, AnObjectMadeInAStartHookStartsBeforeItsFirstFrame) {
  struct Maker : Component {
    void OnStart() override { Object().AddChild("Made").Add<Witness>(*journal); }
    Journal* journal = nullptr;
  };
  // The pointer may be set after Add because OnStart waits for the frame.
  Make().Add<Maker>().journal = &journal;
  Step();
  EXPECT_THAT(journal,
              ElementsAre("create", "enable", "start", "early", "frame", "animate", "late"));
}

TEST_F(LifecycleTest, HandlesAndCallbacksDieWithTheirObjectAndAreNotRevivedByAnother) {
  const Handle<Component> owner = Make().AddChild("Child").Add<Component>();
  int calls = 0;
  const Action action(*owner, [&] { ++calls; });
  Signal<> signal;
  signal.Connect(action);

  // The parent is destroyed, not the owner itself: doom passes down, yet the handle holds until
  // the frame has run.
  owner->Object().Parent()->Destroy();
  EXPECT_TRUE(owner && owner->Object().IsDoomed());
  Step();
  // New components may take the room just freed; the old handle and callbacks must not take them
  // for their owner.
  for (int i = 0; i < 4; ++i) Make().Add<Component>();

  EXPECT_FALSE(owner);
  action();
  signal.Emit();
  EXPECT_EQ(calls, 0);
}

TEST_F(LifecycleTest, ACallbackThatWatchesAnotherObjectDiesWithEitherOfThem) {
  for (const bool isOwnerDestroyed : {true, false}) {
    SceneObject& owner = Make();
    SceneObject& watched = Make();
    int calls = 0;
    const Action action{owner, watched, [&calls] { ++calls; }};
    Signal<> signal;
    signal.Connect({owner, watched, [&calls] { ++calls; }});
    action();
    signal.Emit();
    // One call from the action and one from the signal; the count must stay there once either
    // object is gone.
    EXPECT_EQ(calls, 2);

    (isOwnerDestroyed ? owner : watched).Destroy();
    Step();
    EXPECT_FALSE(action);
    action();
    signal.Emit();
    EXPECT_EQ(calls, 2);
  }
}

TEST_F(LifecycleTest, ListenersMayComeAndGoDuringASignal) {
  Signal<> signal;
  SceneObject& first = Make();
  SceneObject& second = Make();
  signal.Connect(first, [&] {
    // The running callback disconnects itself and then goes on using its captures, so Emit has to
    // keep it alive until it returns.
    signal.Disconnect(first);
    signal.Disconnect(second);
    // The list grows while Emit is walking it, and the newcomers must not be heard in that same
    // Emit.
    for (int i = 0; i < 9; ++i) signal.Connect(first, [this] { journal.push_back("new"); });
    journal.push_back("first");
  });
  signal.Connect(second, [this] { journal.push_back("second"); });
  signal.Emit();
  EXPECT_THAT(journal, ElementsAre("first"));
}

TEST_F(LifecycleTest, ASceneLoadWaitsForTheFrameEndAndSparesLastingObjects) {
  static constexpr SceneEntry kScenes[] = {
      {"Next", [](SceneObject& root) { root.AddChild("New"); }}};
  SetScenes(kScenes);
  const Handle<SceneObject> old = Make();
  const Handle<SceneObject> survivor = LastingRoot().AddChild("Survivor");
  struct Mourner : Component {
    // The last hooks of all that goes must run before any of it is freed, so a sibling made
    // earlier can still be reached here.
    void OnDestroy() override { EXPECT_TRUE(sibling) << "it went before the last hooks had run"; }
    Handle<SceneObject> sibling;
  };
  Make().Add<Mourner>().sibling = old;
  LoadScene("Next");
  EXPECT_TRUE(old);
  Step();
  EXPECT_FALSE(old);
  EXPECT_TRUE(survivor && SceneRoot().Find("New"));
  EXPECT_EQ(SceneName(), "Next");
}

TEST_F(LifecycleTest, APoolReusesWhatCameBackAndForgetsWhatDied) {
  auto& pool = Make().Add<ObjectPool>(
      [](SceneObject& parent) -> SceneObject& { return parent.AddChild("Copy"); });
  SceneObject& stolen = pool.Take();
  SceneObject& kept = pool.Take();
  SceneObject& thief = Make();
  // The copy leaves the pool's hands and dies with its new parent, without ever being returned.
  stolen.SetParent(thief);
  thief.Destroy();
  Step();

  pool.Return(kept);
  EXPECT_FALSE(kept.IsActive());
  EXPECT_EQ(&pool.Take(), &kept);
  // The one returned copy is out again, so the pool has to make another, and must not offer the
  // dead one.
  EXPECT_NE(&pool.Take(), &kept);
}

TEST_F(LifecycleTest, RectanglesFollowTheirParentAlsoWhileInactive) {
  SceneObject& panel = SceneRoot().AddChild("Panel", ui::Centre().Sized(400, 200));
  SceneObject& inner = panel.AddChild("Inner", ui::Inset(10, 20, 30, 40));
  SceneObject& corner = inner.AddChild("Corner", ui::TopRight(-5, -5).Sized(10, 10));
  panel.SetActive(false);
  panel.GetRect().SetSize({600, 400});
  // The panel now spans -300 to 300 by -200 to 200. Insets go left, top, right, bottom, so x runs
  // from -300 + 10 to 300 - 30, and y from -200 + 40 to 200 - 20. The corner lies 5 inside the top
  // right: (270 - 5, 180 - 5).
  EXPECT_EQ(inner.GetRect().WorldBox(), (Box{{-290, -160}, {270, 180}}));
  EXPECT_EQ(corner.Position(), Vec2(265, 175));

  panel.SetScale({-2, 2});
  corner.SetParent(SceneRoot(), Keep::World);
  // Keep::World turns the panel's scale into the corner's own: 265 * -2 = -530 and 175 * 2 = 350.
  EXPECT_EQ(corner.Position(), Vec2(-530, 350));
  EXPECT_EQ(corner.Scale(), Vec2(-2, 2));
}

}  // namespace
}  // namespace mirt
