/*
 * Counts up to the pet's rest, starts a song, and at the song's action makes the medium and large
 * guppies start dropping. isSinging is set with the song and cleared by DoneAct.
 */
#include "creatures/pets/singer.h"

#include "core/audio/sound.h"
#include "core/resources/effects.h"
#include "creatures/pets/neighbours.h"
#include "engine/time/clock.h"
#include "tank/effects/vfx.h"
#include "tank/entities/targeting.h"

namespace mirt {
namespace {

constexpr float kBellDelay = 0.25f;
constexpr float kMouthAhead = 0.5f;

bool LikesMusic(const Fish& guppy) {
  const E_FishChildId size = guppy.fishChildId;
  return (size == E_FishChildId::Medium || size == E_FishChildId::Large) &&
         UtilsMirt::IsValidFood_Fish(&guppy);
}

}  // namespace

void PetSing::Update_Working() {
  M_PetSaved& saved = *mPetSaved;
  saved.timerSing += FrameSeconds();
  // The timer runs on during the song, so the rest is counted from start to start: a rest of 40
  // gives a song about every 40 seconds. One that falls due during a turn waits for its end.
  if (saved.timerSing > finalRest && stateAnimation != E_AnimationState::Turn && !saved.isSinging) {
    saved.isSinging = true;
    saved.timerSing = 0;
    StartAction(E_AnimationState::Sing);
    PlaySoundLater(acSound_JingleBell, kBellDelay);
  }
  Wander();
}

void PetSing::NowAct(E_AnimationState /*action*/) {
  ShowVfx(ManagerResource::vfxExplosionLightRainbow, Position() + Vec2{kMouthAhead * Facing(), 0});
  for (Fish& guppy : FishIn(GB.fishCurrent_Guppy)) {
    if (LikesMusic(guppy)) guppy.StartDroppingByPetSing();
  }
}

}  // namespace mirt
