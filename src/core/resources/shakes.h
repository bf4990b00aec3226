/*
 * Ready-made camera shakes: the explosions leave frequency and direction to the defaults of
 * `ShakeProfile`, while the earthquake and the jumps set their own.
 */
#pragma once

#include "engine/render/camera.h"

namespace mirt::ManagerResource {

inline constexpr ShakeProfile cameraShakeData_ExplosionBig{.strength = 0.3f, .seconds = 0.7f};
inline constexpr ShakeProfile cameraShakeData_ExplosionMedium{.strength = 0.17f, .seconds = 0.5f};
inline constexpr ShakeProfile cameraShakeData_ExplosionSmall{.strength = 0.08f, .seconds = 0.3f};
// Mostly sideways: the second component is 0.4 of the first. The jumps below are the other way
// round, with 0.2 sideways to 1 upright.
inline constexpr ShakeProfile cameraShakeData_Earthquake{
    .strength = 0.16f, .seconds = 1.8f, .frequency = 11, .direction = {1, 0.4f}};
inline constexpr ShakeProfile cameraShakeData_JumpBig{
    .strength = 0.24f, .seconds = 0.5f, .frequency = 12, .direction = {0.2f, 1}};
inline constexpr ShakeProfile cameraShakeData_JumpSmall{
    .strength = 0.07f, .seconds = 0.25f, .frequency = 12, .direction = {0.2f, 1}};
inline constexpr ShakeProfile cameraShakeData_JumpMedium{
    .strength = 0.14f, .seconds = 0.35f, .frequency = 12, .direction = {0.2f, 1}};

}  // namespace mirt::ManagerResource
