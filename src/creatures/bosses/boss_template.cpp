/*
 * Assembles a boss of a given kind as a scene object. `BuildBoss` looks up the `BossKind`, adds
 * the matching class through `kAdders`, then gives it a body and three triggers. The result has no
 * record, so one must be set before a method that reads `mBossSaved` is called; `AttacksOnContact`
 * of `BossOne` is such a method.
 */
#include "creatures/bosses/boss_template.h"

#include "core/state/cs_tank.h"
#include "creatures/bosses/boss_eight.h"
#include "creatures/bosses/boss_five.h"
#include "creatures/bosses/boss_four.h"
#include "creatures/bosses/boss_kinds.h"
#include "creatures/bosses/boss_nine.h"
#include "creatures/bosses/boss_one.h"
#include "creatures/bosses/boss_seven.h"
#include "creatures/bosses/boss_six.h"
#include "creatures/bosses/boss_three.h"
#include "creatures/bosses/boss_two.h"
#include "engine/scene/scene_object.h"
#include "tank/entities/creature_body.h"
#include "tank/entities/layers.h"
#include "tank/entities/triggers.h"

namespace mirt {
namespace {

constexpr BodyOptions kWalkingBossBody{.mass = 10, .gravityScale = 1, .drag = 0.5f};

// Gives every kind the same signature, returning the base class, so that they all fit in one
// table.
template <class Kind>
Boss& AddAs(SceneObject& object) {
  return object.Add<Kind>();
}

// In the order of `E_BossId`.
constexpr Boss& (*kAdders[])(SceneObject&) = {AddAs<BossOne>,   AddAs<BossTwo>,   AddAs<BossThree>,
                                              AddAs<BossFour>,  AddAs<BossFive>,  AddAs<BossSix>,
                                              AddAs<BossSeven>, AddAs<BossEight>, AddAs<BossNine>};

}  // namespace

Boss& BuildBoss(SceneObject& parent, E_BossId id) {
  const BossKind& kind = KindOfBoss(id);
  const BossShape& shape = kind.shape;
  const bool isWalker = kind.moveId == E_MoveId::Go;

  SceneObject& object = parent.AddChild("Boss");
  object.SetDepth(CS::Z_ORDER_BOSS);
  // The index is the id's place in `kAllBosses`, so a new boss needs its entry at the same place
  // in both lists.
  Boss& boss = kAdders[kAllBosses.IndexOf(id)](object);
  boss.bossId = id;
  boss.moveId = kind.moveId;
  boss.isGxfLookingRight = shape.facesRight;
  BuildCreatureBody(boss, {.rig = shape.rig,
                           .firstClip = "idle",
                           .scale = shape.scale,
                           .body = isWalker ? kWalkingBossBody : kSwimmerBody,
                           .solid = shape.solid});
  // Moves only the drawing down; the object's own origin stays put.
  if (isWalker) boss.skeletonAnimation->Object().SetLocalPosition({0, -kWalkerHeight});

  // A copy, because `kind` is const and the layer still has to be filled in.
  ColliderOptions weakness = shape.weakness;
  weakness.layer = layer::kTriggerWeakness;
  boss.colliderWeakness = AddTrigger(boss, "Weakness", weakness);
  // This trigger and the next share a layer but report to different methods. Only the next one is
  // kept in a field.
  AddHookedTrigger(boss, "AttackArea", shape.attackArea, layer::kBossWeapon,
                   {.stay = {boss, &Boss::AttackAreaStay}});
  boss.colliderWeapon = AddHookedTrigger(boss, "Weapon", shape.weapon, layer::kBossWeapon,
                                         {.stay = {boss, &Boss::WeaponStay}});
  return boss;
}

}  // namespace mirt
