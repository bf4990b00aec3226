/*
 * Pairs each animation state with the name of the rig clip that plays it. `None` has no entry, so
 * a caller has to deal with it before or after the lookup.
 */
#include "core/state/cs_animation.h"

namespace mirt::CS {

// Names cannot be derived from the enumerators: Float plays "swim2", and GoReverse has a hyphen.
// The views point at string literals, which last as long as the program.
const OrderedMap<E_AnimationState, std::string_view> FISH_STATE_ANIM = {
    {E_AnimationState::Turn, "turn"},
    {E_AnimationState::Run, "run"},
    {E_AnimationState::Jump, "jump"},
    {E_AnimationState::Dance, "dance"},
    {E_AnimationState::Roar, "roar"},
    {E_AnimationState::Eat, "eat"},
    {E_AnimationState::Drop, "drop"},
    {E_AnimationState::Absorb, "absorb"},
    {E_AnimationState::Release, "release"},
    {E_AnimationState::Sing, "sing"},
    {E_AnimationState::Rest, "rest"},
    {E_AnimationState::Float, "swim2"},
    {E_AnimationState::Idle, "idle"},
    {E_AnimationState::Swim, "swim"},
    {E_AnimationState::Go, "go"},
    {E_AnimationState::GoReverse, "go-reverse"},
    {E_AnimationState::Attack, "attack"},
    {E_AnimationState::Attack2, "attack2"},
    {E_AnimationState::Die, "die"},
    {E_AnimationState::Win, "win"},
    {E_AnimationState::Lose, "lose"},
    {E_AnimationState::Talk, "talk"},
    {E_AnimationState::IdleTalk, "idle-talk"},
    {E_AnimationState::Intro, "intro"},
    {E_AnimationState::IntroTalk, "intro-talk"},
};

}  // namespace mirt::CS
