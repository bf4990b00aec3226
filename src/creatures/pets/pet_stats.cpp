/*
 * Keeps the balance numbers of the pets, one row for each kind with a value for each count of
 * stars, and hands a row out by the place of its id in kAllPets. A field that a row leaves out
 * keeps the default from PetStats: Mom names nothing but its rest, so its speed is 100 and its
 * attack 10 whatever its stars. More stars need not mean a higher attack or a shorter rest: the
 * attack of Lightning goes from 22 down to 12, and the rest of AttackFrozen climbs from 6 to 11.
 */
#include "creatures/pets/pet_stats.h"

#include "creatures/pets/rows.h"

namespace mirt {
namespace {

using enum E_PetId;

// Shared by the two money collectors, so a change here moves both. The place in the list is the
// count of stars: two stars give 2.7.
constexpr ByStars kCollectorVelocity{2.3, 2.5, 2.7, 2.9, 3.1, 3.3};
// Shared by Director and CollectMoneyAround; each star adds 100.
constexpr ByStars kRunnerSpeed{500, 600, 700, 800, 900, 1000};
// Seconds, 0.4 fewer for each star, shared by AttackPopOut, AttackGhost and AttackThunder.
constexpr ByStars kFighterRest{5, 4.6, 4.2, 3.8, 3.4, 3};

// clang-format off
constexpr PetStats kStats[] = {
    {.id = DropMoney, .rest = {8, 7.5, 7, 6.5, 6, 5}, .zenRestFactor = 5},
    {.id = Feeder, .rest = {17, 16.5, 16, 15.5, 15, 14}, .zenRestFactor = 1.35},
    {.id = AttackSword, .velocityMax = 2.8, .speed = 800,
     .rest = {3, 2.8, 2.6, 2.4, 2.2, 2}, .attack = {5, 10, 15, 20, 25, 30}},
    {.id = Director, .velocityMax = {2.5, 2.8, 3.1, 3.4, 3.7, 4}, .speed = kRunnerSpeed, .rest = 6},
    {.id = Swallow, .velocityMax = 2, .speed = 700,
     .rest = {11, 10, 9, 8, 7, 6}, .attack = {15, 18, 21, 24, 27, 30}},
    {.id = Sing, .rest = {40, 38, 36, 34, 32, 30}, .zenRestFactor = 3.3},
    {.id = Lightning, .rest = 3.5, .attack = {22, 20, 18, 16, 14, 12}},
    {.id = CollectMoneyBottom, .velocityMax = kCollectorVelocity,
     .speed = {430, 480, 530, 580, 630, 680}, .rest = 0, .wanderForce = 700, .wanderSpeed = 2.3},
    {.id = CollectMoneyAround, .velocityMax = kCollectorVelocity, .speed = kRunnerSpeed,
     .rest = {3.5, 3, 2.5, 2, 1.5, 1}},
    {.id = SaveLife, .velocityMax = {2.9, 3, 3.1, 3.2, 3.3, 3.4},
     .speed = {850, 900, 950, 1000, 1050, 1100}, .rest = 1, .wanderForce = 700, .wanderSpeed = 2.3},
    {.id = KeepFishUp, .velocityMax = {2.2, 2.35, 2.5, 2.65, 2.8, 3},
     .speed = {130, 150, 170, 190, 210, 250}, .rest = {4, 3.5, 3, 2.5, 2, 1},
     .wanderForce = {600, 650, 700, 750, 800, 900}, .wanderSpeed = {2.5, 2.65, 2.8, 2.95, 3.1, 3.3}},
    {.id = SlowDownMoney, .rest = {10, 9, 8, 7, 6, 5}, .attack = {12, 15, 18, 21, 24, 27}},
    {.id = Shield, .velocityMax = 2.3, .speed = 500,
     .rest = {10, 9.5, 9, 8.5, 8, 8}, .attack = {9, 10, 11, 12, 13, 15}},
    {.id = AttackPopOut, .velocityMax = 2.5, .speed = 800,
     .rest = kFighterRest, .attack = {7, 12, 17, 22, 27, 32}},
    {.id = AttackLamp, .velocityMax = 3.4, .speed = 500,
     .rest = {10, 9.5, 9.5, 9, 9, 8.5}, .attack = {15, 16, 17, 18, 19, 20}},
    {.id = AttackGhost, .velocityMax = 1.8, .speed = 400,
     .rest = kFighterRest, .attack = {2, 4, 6, 8, 10, 12}},
    {.id = AttackPoison, .velocityMax = 3, .speed = 1000,
     .rest = {6, 5.5, 5, 4.5, 4, 3.5}, .attack = {2, 3, 4, 5, 6, 7}},
    {.id = AttackFire, .velocityMax = 2.8, .speed = 200,
     .rest = {3.75, 3.5, 3.25, 3, 2.75, 2.5}, .attack = {3, 5, 7, 9, 11, 13},
     .wanderForce = 200, .wanderSpeed = 2},
    {.id = AttackFrozen, .velocityMax = 3, .speed = 600,
     .rest = {6, 7, 8, 9, 10, 11}, .attack = {5, 7, 9, 11, 13, 15}},
    {.id = AttackThunder, .velocityMax = 2.5, .speed = 500,
     .rest = kFighterRest, .attack = {10, 12, 14, 16, 18, 20}},
    {.id = AttackBiteBottom, .velocityMax = 2.4, .speed = 500,
     .rest = {3.5, 3.1, 2.7, 2.3, 1.9, 1.5}, .attack = {8, 13, 18, 23, 28, 33}},
    {.id = KeepFood, .velocityMax = 1.4, .speed = 500,
     .rest = {8, 7.5, 7, 6.5, 6, 5}, .attack = {8, 9, 10, 11, 12, 14}},
    {.id = AttackBiteBottomHigh, .velocityMax = 2.2, .speed = 500,
     .rest = {4, 3.6, 3.2, 2.8, 2.4, 2}, .attack = {15, 20, 25, 30, 35, 40}},
    {.id = Mom, .rest = {25, 24, 23, 22, 21, 20}},
    {.id = AttackPopOutXtra, .velocityMax = 1.7, .speed = 600,
     .rest = {6.5, 6.1, 5.7, 5.3, 4.9, 4.5}, .attack = {9, 14, 19, 24, 29, 34}},
};
// clang-format on

static_assert(HasRowForEach(kAllPets, kStats));

}  // namespace

// The id must be one of kAllPets, as nothing here tests it. The static_assert above ties the order
// of the rows to that range, so a row that is left out or misplaced stops the build. The reference
// is to static data and stays valid.
const PetStats& StatsOfPet(E_PetId id) { return kStats[kAllPets.IndexOf(id)]; }

}  // namespace mirt
