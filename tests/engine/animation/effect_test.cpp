/*
 * Runs particle effects from short texts and checks how many particles live and where they are.
 * The first tests drive an EffectSimulation directly through Playing, which needs no scene; the
 * last one uses the Particles component in a running engine.
 */
#include "engine/animation/particles.h"
#include "engine/assets/data_file.h"
#include "engine/assets/effect_simulation.h"
#include "engine/base/random.h"
#include "support/engine_test.h"

namespace mirt {
namespace {

EffectData Read(const std::string& settings) {
  // The settings continue the emitter's block, so their lines are indented by one space; an
  // unindented line would begin something new.
  return EffectData::Read(DataNode::Parse("emitter a\n sprite fx/Glow\n" + settings, "test"));
}

struct Playing {
  explicit Playing(const std::string& settings) : data(Read(settings)) { simulation.Play(); }

  // Splits the time into equal frames, then collects the looks relative to the given place. With
  // zero seconds it still advances once.
  std::vector<ParticleLook> Run(float seconds, int frames = 1, const Affine& place = {}) {
    for (int i = 0; i < frames; ++i) simulation.Advance(seconds / frames, place);
    std::vector<ParticleLook> looks;
    simulation.CollectLooks(place, looks);
    return looks;
  }

  EffectData data;
  Random random;
  // Built from data and random, so it must be declared after both.
  EffectSimulation simulation{data, random};
};

TEST(EffectTest, FaultsAreRefused) {
  for (const char* settings :
       {"", " burst 1\n sped 3", " burst 1\n speed 1 2", " burst 1\n life 0..1", " burst 1 2",
        " rate 5\n loop\n lasting", " burst 1\nemitter b like c", " burst 1\n color red"}) {
    EXPECT_THROW(Read(settings), DataError) << settings;
  }
}

TEST(EffectTest, TheNumberOfParticlesDoesNotDependOnTheFrameRate) {
  // A life of 9 outlasts the 2.2 seconds, so the count is all that was emitted. In the second case
  // rounds start at 0, 0.5, 1, 1.5 and 2 with 2 particles each, and the single ones come at 0.4,
  // 0.9, 1.4 and 1.9: 10 + 4 = 14.
  const std::pair<const char*, std::size_t> cases[] = {
      {" life 9\n rate 10.5\n delay 0.5", 10},
      {" life 9\n burst 2\n burst 1 0.4\n duration 0.5\n loop", 14},
      {" life 9\n burst 3 1", 3},
  };
  for (const auto& [settings, count] : cases) {
    for (const int frames : {3, 200}) {
      EXPECT_EQ(Playing(settings).Run(2.2f, frames).size(), count) << settings;
    }
  }
  // Ten a second, each living two seconds, make about 20 alive from the start.
  EXPECT_NEAR(Playing(" life 2\n rate 10\n loop\n prewarm").Run(0).size(), 20, 1);
}

TEST(EffectTest, ATrailStaysEvenlyBehindInTheWorld) {
  Playing trail(" space world\n rate-by-distance 4\n loop");
  trail.Run(0.01f);
  const auto looks = trail.Run(0.01f, 1, Affine::Translation({110, 0}));
  ASSERT_EQ(looks.size(), 4u);
  // The particles lie at 25, 50, 75 and 100 in the world; seen from the effect at 110 that is -85,
  // -60, -35 and -10.
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(looks[i].place.origin.x, -85 + 25 * i, 0.01f);
}

TEST(EffectTest, GravityPullsDownAlsoInATurnedEffect) {
  const Affine turned = Affine::From({}, 90, {-0.01f, 0.01f});
  Playing drop(" burst 1\n life 2\n gravity 0 200");
  drop.Run(0, 1, turned);
  // Half of 200 times one second squared is a fall of 100, which the scale of 0.01 turns into 1.
  EXPECT_LT(Distance(turned.Point(drop.Run(1, 10, turned).at(0).place.origin), {0, -1}), 0.01f);
}

TEST(EffectTest, ALastingParticleStaysUntilTheEffectIsStopped) {
  Playing shield(" burst 1\n lasting");
  EXPECT_EQ(shield.Run(10, 100).size(), 1u);
  EXPECT_TRUE(shield.simulation.IsPlaying());
  shield.simulation.Stop();
  EXPECT_TRUE(shield.Run(0.5f, 10).empty());
}

using ParticlesTest = EngineTest;

TEST_F(ParticlesTest, RestartsWhenEnabledAgainAndDestroysItsObjectWhenDone) {
  // A handle rather than a reference, because the last check asks for it after the object is gone.
  const Handle<Particles> particles = Make().Add<Particles>(
      "tank/BubbleBlastTouch"_effect, ParticlesOptions{.destroysObject = true});
  RunFor(0.3f);
  EXPECT_FALSE(particles->Bounds().IsEmpty());
  particles->Object().SetActive(false);
  EXPECT_FALSE(particles->IsAlive());
  particles->Object().SetActive(true);
  Step();
  EXPECT_TRUE(particles->IsPlaying());
  RunFor(particles->LongestLifetime() + 0.2f);
  EXPECT_FALSE(particles);
}

}  // namespace
}  // namespace mirt
