/*
 * Holds the fixed numbers that set one boss apart from another and hands out the row for an id.
 * Boss reads a row through Kind(): the pace is scaled by the level's difficulty, the tactic steers
 * the attack timers, and the flags adjust movement and attacks. A pace is filled by position, so
 * {2, 3, 1.5f, 2.35f, 400} means a wait of 2 to 3 seconds, a rest of 1.5, a top speed of 2.35 and
 * a force of 400. Fields that a row leaves out take the defaults in BossKind and BossShape.
 */
#include "creatures/bosses/boss_kinds.h"

#include <iterator>

#include "tank/entities/triggers.h"

namespace mirt {
namespace {

using enum E_LevelId;
using enum Tactic;

// Centred on the position and twice kWalkerHeight tall, so its lower edge lies exactly at the
// feet: 2 units high, it reaches 1 below. Changing the height in one place keeps this and
// Boss::Feet in step.
constexpr ColliderOptions kWalkerSolid = Slab({2.6f, 2 * kWalkerHeight});

// A hunter steers its position onto its prey, so its attack area covers that point.
constexpr BossKind kKinds[] = {
    {.firstLevel = _1_4,
     .moveId = E_MoveId::Swim,
     .tactic = Hunts,
     .pace = {2, 3, 1.5f, 2.35f, 400},
     .lunges = true,
     .shape = {.rig = "bosses/One"_rig,
               .barHeight = 2.1f,
               .solid = Disc(1),
               .weakness = Disc(1, {0.2f, 0.2f}),
               .attackArea = Disc(0.8f, {0.9f, -0.1f}),
               .weapon = Disc(1.6f, {1.3f, -0.3f})}},
    {.firstLevel = _1_6,
     .moveId = E_MoveId::Go,
     .tactic = Alternates,
     .pace = {2, 4, 2, 2.4f, 800},
     .shape = {.rig = "bosses/Two"_rig,
               .barHeight = 2.3f,
               .solid = kWalkerSolid,
               .weakness = Disc(1.1f, {0, 0.4f}),
               .weapon = Disc(1.2f, {1.1f, -0.1f})}},
    {.firstLevel = _2_1,
     .moveId = E_MoveId::Go,
     .tactic = Alternates,
     .pace = {4, 5, 2, 2.4f, 800},
     .shape = {.rig = "bosses/Three"_rig,
               .barHeight = 2.3f,
               .solid = kWalkerSolid,
               .weakness = Disc(1.1f, {0, 0.1f})}},
    {.firstLevel = _2_5,
     .moveId = E_MoveId::Swim,
     .tactic = Alternates,
     .pace = {3, 5, 2.5f, 2.5f, 400},
     .needsFish = true,
     .shape = {.rig = "bosses/Four"_rig,
               .barHeight = 2.2f,
               .solid = Disc(1.2f),
               .weakness = Disc(0.95f, {0.1f, 0.2f}),
               .weapon = Disc(1)}},
    {.firstLevel = _3_1,
     .moveId = E_MoveId::Swim,
     .tactic = Hunts,
     .pace = {0.5f, 1, 1.5f, 2.25f, 1000},
     .lunges = true,
     .shape = {.rig = "bosses/Five"_rig,
               .barHeight = 1.6f,
               .solid = Disc(0.9f),
               .weakness = Disc(1.05f),
               .attackArea = Disc(0.75f, {0.7f, -0.1f}),
               .weapon = Disc(1, {0.8f, -0.1f})}},
    {.firstLevel = _3_5,
     .moveId = E_MoveId::Swim,
     .tactic = Hunts,
     .pace = {3, 4, 3, 2.3f, 400},
     .turns = false,
     .shape = {.rig = "bosses/Six"_rig,
               .facesRight = false,
               .scale = 0.75f,
               .barHeight = 2.1f,
               .solid = Disc(1.2f),
               .weakness = Disc(1.3f, {0, 0.1f}),
               .attackArea = Disc(0.8f, {0, -0.2f}),
               .weapon = Disc(2.1f, {0, -0.2f})}},
    {.firstLevel = _4_1,
     .moveId = E_MoveId::Swim,
     .tactic = Hunts,
     .pace = {3, 4, 1.2f, 2.5f, 400},
     .turns = false,
     .shape = {.rig = "bosses/Seven"_rig,
               .facesRight = false,
               .barHeight = 1.35f,
               .solid = Disc(0.8f),
               .weakness = Disc(0.8f),
               .attackArea = Disc(0.5f, {0, -0.3f}),
               .weapon = Disc(1.3f, {0, -0.3f})}},
    {.firstLevel = _4_5,
     .moveId = E_MoveId::Go,
     .tactic = Fences,
     .pace = {5, 8, 1.5f, 2.4f, 800},
     .shape = {.rig = "bosses/Eight"_rig,
               .barHeight = 2.35f,
               .solid = kWalkerSolid,
               .weakness = Disc(1, {0, 0.5f}),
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
               .weakness = Disc(1, {-0.4f, 0}),
               .attackArea = Slab({2.6f, 1.4f}, {0, -0.2f}),
               .weapon = Slab({3.2f, 2.1f}, {0, -0.35f})}},
};
// A boss id added without a row stops the build here instead of reading past the end of the table.
// Only the number is compared, not the order: two rows swapped by mistake still compile, and each
// boss then gets the other's numbers.
static_assert(std::size(kKinds) == kAllBosses.size());

}  // namespace

// The place of the id in kAllBosses is the row number, so the rows must follow that order.
const BossKind& KindOfBoss(E_BossId id) { return kKinds[kAllBosses.IndexOf(id)]; }

}  // namespace mirt
