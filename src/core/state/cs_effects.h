/*
 * Numbers the kinds of camera shake from 0 to 6. The order is no scale of strength: JUMP_MEDIUM
 * comes after JUMP_SMALL.
 */
#pragma once

namespace mirt::CS {

inline constexpr int CAMERA_SHAKE_TYPE__EXPLOSION_BIG = 0;
inline constexpr int CAMERA_SHAKE_TYPE__EXPLOSION_MEDIUM = 1;
inline constexpr int CAMERA_SHAKE_TYPE__EXPLOSION_SMALL = 2;
inline constexpr int CAMERA_SHAKE_TYPE__EARTHQUAKE = 3;
inline constexpr int CAMERA_SHAKE_TYPE__JUMP_BIG = 4;
inline constexpr int CAMERA_SHAKE_TYPE__JUMP_SMALL = 5;
inline constexpr int CAMERA_SHAKE_TYPE__JUMP_MEDIUM = 6;

}  // namespace mirt::CS
