/*
 * Builds two drifting groups of fish and moves each group as one. AddPassingFish hangs the fish on
 * a group object, and the component on that object then advances x on each frame, wraps it and
 * derives the bobbing height from it.
 */
#include "match3/map/passing_fish.h"

#include "engine/animation/rig.h"
#include "engine/base/random.h"
#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"

namespace mirt::match3 {
namespace {

constexpr float kBeyondEdge = 250;
constexpr float kBobHeight = 40;
constexpr float kBobLength = 130;

struct Member {
  Vec2 place;
  float scale;
};

// They face left, so the others follow on the right.
constexpr Member kShoal[] = {{{0, 0}, 0.36f}, {{84, 42}, 0.26f}, {{108, -34}, 0.28f}};

class Shoal : public Component {
 public:
  Shoal(Vec2 start, float speed, float reach) : at_(start), speed_(speed), reach_(reach) {}

  void OnFrame() override {
    // std::remainder keeps x between -reach_ and reach_, so a shoal that leaves on one side comes
    // back on the other: with a reach of 1000, 1005 becomes -995.
    at_.x = std::remainder(at_.x + speed_ * FrameSeconds(), 2 * reach_);
    Object().SetLocalPosition({at_.x, at_.y + kBobHeight * std::sin(at_.x / kBobLength)});
  }

 private:
  Vec2 at_;
  float speed_;
  float reach_;
};

}  // namespace

void AddPassingFish(SceneObject& parent) {
  Random& random = DecorationRandom();
  const Vec2 half = parent.GetRect().Size() / 2.0f;
  for (const float heading : {-1.0f, 1.0f}) {
    SceneObject& shoal = parent.AddChild("Shoal");
    // The fish face left, so heading 1 mirrors the whole group, and its followers then trail on
    // the left.
    shoal.SetScale({-heading, 1});
    const Vec2 start = half * Vec2{random.Float(-1, 1), heading * random.Float(0.2f, 0.7f)};
    shoal.Add<Shoal>(start, heading * random.Float(70, 120), half.x + kBeyondEdge);
    const float hue = random.Fraction();
    for (const Member& member : kShoal) {
      SceneObject& fish = shoal.AddChild("Fish");
      fish.SetLocalPosition(member.place);
      fish.SetScale(member.scale);
      auto& rig = fish.Add<Rig>("fish/Guppy"_rig, "swim");
      rig.timeScale = random.Float(0.9f, 1.3f);
      rig.look.hue = hue;
    }
  }
}

}  // namespace mirt::match3
