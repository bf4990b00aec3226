#include "creatures/bosses/boss_kinds.h"

#include <iterator>

namespace mirt {
namespace {

using enum E_LevelId;
using enum Tactic;

constexpr ColliderOptions Circle(float radius, Vec2 centre = {}) {
  return {.radius = radius, .offset = centre};
}
constexpr ColliderOptions Slab(Vec2 size, Vec2 centre = {}) {
  return {.size = size, .offset = centre};
}

constexpr ColliderOptions kWalkerSolid = Slab({2.6f, 2 * kWalkerHeight});

// A hunter steers its position onto its prey, so its attack area covers that point.
constexpr BossKind kKinds[] = {
    {.firstLevel = _1_4,
     .moveId = E_MoveId::Swim,
     .tactic = Hunts,
     .pace = {2, 3, 1.5f, 2.35f, 400},
     .shape = {.rig = "bosses/One"_rig,
               .barHeight = 2.1f,
               .solid = Circle(1),
               .weakness = Circle(1, {0.2f, 0.2f}),
               .attackArea = Circle(0.8f, {0.9f, -0.1f}),
               .weapon = Circle(1.6f, {1.3f, -0.3f})}},
    {.firstLevel = _1_6,
     .moveId = E_MoveId::Go,
     .tactic = Alternates,
     .pace = {2, 4, 2, 2.4f, 800},
     .shape = {.rig = "bosses/Two"_rig,
               .barHeight = 2.3f,
               .solid = kWalkerSolid,
               .weakness = Circle(1.1f, {0, 0.4f}),
               .weapon = Circle(1.2f, {1.1f, -0.1f})}},
    {.firstLevel = _2_1,
     .moveId = E_MoveId::Go,
     .tactic = Alternates,
     .pace = {4, 5, 2, 2.4f, 800},
     .shape = {.rig = "bosses/Three"_rig,
               .barHeight = 2.3f,
               .solid = kWalkerSolid,
               .weakness = Circle(1.1f, {0, 0.1f})}},
    {.firstLevel = _2_5,
     .moveId = E_MoveId::Swim,
     .tactic = Alternates,
     .pace = {3, 5, 2.5f, 2.5f, 400},
     .needsFish = true,
     .shape = {.rig = "bosses/Four"_rig,
               .barHeight = 2.2f,
               .solid = Circle(1.2f),
               .weakness = Circle(0.95f, {0.1f, 0.2f}),
               .weapon = Circle(1)}},
    {.firstLevel = _3_1,
     .moveId = E_MoveId::Swim,
     .tactic = Hunts,
     .pace = {0.5f, 1, 1.5f, 2.25f, 1000},
     .shape = {.rig = "bosses/Five"_rig,
               .barHeight = 1.6f,
               .solid = Circle(0.9f),
               .weakness = Circle(1.05f),
               .attackArea = Circle(0.75f, {0.7f, -0.1f}),
               .weapon = Circle(1, {0.8f, -0.1f})}},
    {.firstLevel = _3_5,
     .moveId = E_MoveId::Swim,
     .tactic = Hunts,
     .pace = {3, 4, 3, 2.3f, 400},
     .turns = false,
     .shape = {.rig = "bosses/Six"_rig,
               .facesRight = false,
               .scale = 0.75f,
               .barHeight = 2.1f,
               .solid = Circle(1.2f),
               .weakness = Circle(1.3f, {0, 0.1f}),
               .attackArea = Circle(0.8f, {0, -0.2f}),
               .weapon = Circle(2.1f, {0, -0.2f})}},
    {.firstLevel = _4_1,
     .moveId = E_MoveId::Swim,
     .tactic = Hunts,
     .pace = {3, 4, 1.2f, 2.5f, 400},
     .turns = false,
     .shape = {.rig = "bosses/Seven"_rig,
               .facesRight = false,
               .barHeight = 1.35f,
               .solid = Circle(0.8f),
               .weakness = Circle(0.8f),
               .attackArea = Circle(0.5f, {0, -0.3f}),
               .weapon = Circle(1.3f, {0, -0.3f})}},
    {.firstLevel = _4_5,
     .moveId = E_MoveId::Go,
     .tactic = Fences,
     .pace = {5, 8, 1.5f, 2.4f, 800},
     .shape = {.rig = "bosses/Eight"_rig,
               .barHeight = 2.35f,
               .solid = kWalkerSolid,
               .weakness = Circle(1, {0, 0.5f}),
               .attackArea = Slab({1.6f, 2.2f}, {1.5f, 0.5f}),
               .weapon = Slab({2.2f, 2.6f}, {1.7f, 0.6f})}},
    {.firstLevel = _5_1,
     .moveId = E_MoveId::Swim,
     .tactic = Alternates,
     .pace = {6, 8, 1.5f, 2.5f, 100},
     .needsFish = true,
     .shape = {.rig = "bosses/Nine"_rig,
               .facesRight = false,
               .barHeight = 1.75f,
               .solid = Slab({3, 2.2f}, {0, -0.2f}),
               .weakness = Circle(1, {-0.4f, 0}),
               .attackArea = Slab({2.6f, 1.4f}, {0, -0.2f}),
               .weapon = Slab({3.2f, 2.1f}, {0, -0.35f})}},
};
static_assert(std::size(kKinds) == kAllBosses.size());

}  // namespace

const BossKind& KindOfBoss(E_BossId id) { return kKinds[kAllBosses.IndexOf(id)]; }

}  // namespace mirt
