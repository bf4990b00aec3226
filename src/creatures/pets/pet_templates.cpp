/*
 * Describes how each kind of pet is put together: its behaviour class, rig, scale, ability, way of
 * moving and turning, and the shapes it touches with. A row is constant data, and the one piece of
 * code in it is a pointer to an instance of Is, which adds the class to a scene object.
 * TemplateOfPet finds a row by the place of the id in kAllPets, the same rule that StatsOfPet
 * follows, so a new kind needs a row at the same place in both tables.
 */
#include "creatures/pets/pet_templates.h"

#include "creatures/pets/biters.h"
#include "creatures/pets/collectors.h"
#include "creatures/pets/director.h"
#include "creatures/pets/droppers.h"
#include "creatures/pets/hexers.h"
#include "creatures/pets/lamp.h"
#include "creatures/pets/lightning.h"
#include "creatures/pets/pop_out.h"
#include "creatures/pets/protectors.h"
#include "creatures/pets/rows.h"
#include "creatures/pets/singer.h"
#include "creatures/pets/slowers.h"
#include "creatures/pets/swallower.h"
#include "creatures/pets/sword.h"
#include "creatures/pets/thunder.h"
#include "engine/scene/scene_object.h"
#include "tank/entities/triggers.h"

namespace mirt {
namespace {

using enum E_PetId;
using enum PetTurn;
using Ability = E_AttackId;
// Rows that leave moveId out swim. Moving and turning are set apart from each other: KeepFood
// walks yet turns by its clip, while AttackGhost swims and is flipped.
constexpr E_MoveId kWalks = E_MoveId::Go;

// Gives the behaviour classes makers with one common signature, so that a table of constants can
// hold them as plain function pointers. The row Swallow stores the instance for PetSwallow, and
// calling it adds a PetSwallow to the object and returns it as a Pet. Nothing compares the class
// with the id of its row, so a wrong pairing would still compile. The names can differ slightly
// too: AttackPopOutXtra goes with PetAttackPopoutXtra.
template <class Kind>
Pet& Is(SceneObject& object) {
  // The result is converted to the base class, which needs the full definition of Kind. That is
  // why the headers of the kinds are included above and a forward declaration would not do.
  return object.Add<Kind>();
}

// clang-format off
constexpr PetTemplate kTemplates[] = {
    {.id = DropMoney, .addBehaviour = Is<PetDropMoney>, .rig = "pets/DropMoney"_rig,
     .scale = 0.6f, .attackId = Ability::DropMoney},
    {.id = Feeder, .addBehaviour = Is<PetFeeder>, .rig = "pets/Feeder"_rig,
     .scale = 0.55f, .attackId = Ability::DropMoney},
    {.id = AttackSword, .addBehaviour = Is<PetAttackSword>, .rig = "pets/AttackSword"_rig,
     .scale = 0.55f, .attackId = Ability::CollideAttack,
     .vfxAnchor = {-2.9f, 0}, .weapon = Span({-4.6f, -0.5f}, {0, 0.5f})},
    {.id = Director, .addBehaviour = Is<PetDirector>, .rig = "pets/Director"_rig,
     .scale = 0.6f, .attackId = Ability::RunAway, .splash = acSound_JumpWater,
     .vfxAnchor = {-0.46f, 1.6f}},
    {.id = Swallow, .addBehaviour = Is<PetSwallow>, .rig = "pets/Swallow"_rig,
     .scale = 0.7f, .attackId = Ability::Swallow,
     .vfxAnchor = {-1.9f, 0.45f}, .weapon = Disc(0.6f, {-1.7f, 0.45f})},
    {.id = Sing, .addBehaviour = Is<PetSing>, .rig = "pets/Sing"_rig,
     .scale = 0.45f, .attackId = Ability::Sing},
    {.id = Lightning, .addBehaviour = Is<PetLightning>, .rig = "pets/Lightning"_rig,
     .scale = 0.7f, .attackId = Ability::Lightning, .vfxAnchor = {-0.33f, 1.23f}},
    {.id = CollectMoneyBottom, .addBehaviour = Is<PetCollectMoneyBottom>,
     .rig = "pets/CollectMoneyBottom"_rig,
     .scale = 0.55f, .attackId = Ability::CollectMoney, .moveId = kWalks, .turn = FlipFromLeft,
     .splash = acSound_JumpWater, .weapon = Span({-1.2f, 0}, {1.2f, 2.7f})},
    {.id = CollectMoneyAround, .addBehaviour = Is<PetCollectMoneyAround>,
     .rig = "pets/CollectMoneyAround"_rig,
     .scale = 0.55f, .attackId = Ability::CollectMoney, .turn = FlipFromRight,
     .splash = acSound_JumpWater, .weapon = Disc(1.3f, {0.2f, 0.2f})},
    {.id = SaveLife, .addBehaviour = Is<PetSaveLife>, .rig = "pets/SaveLife"_rig,
     .scale = 0.35f, .attackId = Ability::SaveLife, .moveId = kWalks, .turn = FlipFromRight},
    {.id = KeepFishUp, .addBehaviour = Is<PetKeepFishUp>, .rig = "pets/KeepFishUp"_rig,
     .scale = 0.55f, .attackId = Ability::KeepFishUp, .moveId = kWalks, .turn = FlipFromLeft,
     .weapon = Span({-2, 0}, {2, 8})},
    {.id = SlowDownMoney, .addBehaviour = Is<PetSlowDownMoney>, .rig = "pets/SlowDownMoney"_rig,
     .scale = 0.65f, .attackId = Ability::SlowDownMoney, .splash = acSound_JumpWater},
    {.id = Shield, .addBehaviour = Is<PetShield>, .rig = "pets/Shield"_rig,
     .scale = 0.35f, .attackId = Ability::Shield, .moveId = kWalks, .turn = FlipFromRight},
    {.id = AttackPopOut, .addBehaviour = Is<PetAttackPopOut>, .rig = "pets/AttackPopOut"_rig,
     .scale = 0.55f, .attackId = Ability::AttackPopOut, .splash = acSound_JumpWater,
     .weapon = Disc(1.3f, {0, 0.1f})},
    {.id = AttackLamp, .addBehaviour = Is<PetAttackLamp>, .rig = "pets/AttackLamp"_rig,
     .scale = 0.55f, .attackId = Ability::AttackLamp, .vfxAnchor = {-2.14f, 0.77f}},
    {.id = AttackGhost, .addBehaviour = Is<PetAttackGhost>, .rig = "pets/AttackGhost"_rig,
     .scale = 0.55f, .attackId = Ability::AttackGhost, .turn = FlipFromLeft,
     .weapon = Disc(2, {-1.4f, 0.7f})},
    {.id = AttackPoison, .addBehaviour = Is<PetAttackPoison>, .rig = "pets/AttackPoison"_rig,
     .scale = 0.6f, .attackId = Ability::AttackPoison, .splash = acSound_JumpWater,
     .weapon = Disc(2, {-0.6f, 0.1f})},
    {.id = AttackFire, .addBehaviour = Is<PetAttackFire>, .rig = "pets/AttackFire"_rig,
     .scale = 0.65f, .attackId = Ability::AttackFire, .turn = FlipFromRight,
     .vfxAnchor = {2.19f, 1.24f}, .attackArea = Span({0.5f, 0.7f}, {6.5f, 1.8f}),
     .weapon = Span({0.5f, 0}, {6.7f, 2.5f})},
    {.id = AttackFrozen, .addBehaviour = Is<PetAttackFrozen>, .rig = "pets/AttackFrozen"_rig,
     .scale = 0.55f, .attackId = Ability::AttackFrozen, .turn = FlipFromLeft,
     .attackArea = Disc(2.6f, {0, 0.2f}), .weapon = Disc(4.5f, {0, 0.2f})},
    {.id = AttackThunder, .addBehaviour = Is<PetAttackThunder>, .rig = "pets/AttackThunder"_rig,
     .scale = 0.55f, .attackId = Ability::AttackThunder, .moveId = kWalks, .turn = FlipFromRight,
     .weapon = Disc(1, {0, 1})},
    {.id = AttackBiteBottom, .addBehaviour = Is<PetAttackBiteBottom>,
     .rig = "pets/AttackBiteBottom"_rig,
     .scale = 0.6f, .attackId = Ability::AttackBiteBottom, .moveId = kWalks, .turn = FlipFromRight,
     .vfxAnchor = {2.3f, 0.9f}, .attackArea = Span({0, 0}, {2.8f, 2.4f}),
     .weapon = Span({-0.8f, 0}, {3.8f, 3.4f})},
    {.id = KeepFood, .addBehaviour = Is<PetKeepFood>, .rig = "pets/KeepFood"_rig,
     .scale = 0.5f, .attackId = Ability::KeepFood, .moveId = kWalks},
    {.id = AttackBiteBottomHigh, .addBehaviour = Is<PetAttackBiteBottomHigh>,
     .rig = "pets/AttackBiteBottomHigh"_rig,
     .scale = 0.7f, .attackId = Ability::AttackBiteBottomHigh, .moveId = kWalks,
     .turn = FlipFromLeft, .vfxAnchor = {-1.8f, 2.8f}, .attackArea = Span({-2.4f, 0}, {0, 5}),
     .weapon = Span({-3.3f, 0}, {0.8f, 5.9f})},
    {.id = Mom, .addBehaviour = Is<PetMom>, .rig = "pets/Mom"_rig,
     .scale = 0.7f, .attackId = Ability::DropMoney},
    {.id = AttackPopOutXtra, .addBehaviour = Is<PetAttackPopoutXtra>,
     .rig = "pets/AttackPopOutXtra"_rig,
     .scale = 0.7f, .attackId = Ability::AttackPopOutXtra, .splash = acSound_JumpWater,
     .weapon = Disc(1.2f, {0, 0.1f})},
};
// clang-format on

static_assert(HasRowForEach(kAllPets, kTemplates));

}  // namespace

// The id must be one of kAllPets; Spawn tests that before it builds. Lengths in a row shrink with
// its scale: the 4.6 units of the AttackSword weapon come to about 2.53 at scale 0.55. Signs
// follow the side that the art faces, so AttackFire reaches out to x 6.7 and AttackBiteBottomHigh
// to -3.3, and art redrawn the other way needs its anchor and shapes mirrored. The weapon height
// of KeepFishUp is only a start, since its InitPetXtra sets a new one.
const PetTemplate& TemplateOfPet(E_PetId id) { return kTemplates[kAllPets.IndexOf(id)]; }

}  // namespace mirt
