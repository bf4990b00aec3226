#pragma once

#include "core/localization/terms.h"
#include "core/state/gb.h"

namespace mirt {

// A mode that is won in the adventure.
struct ModeUnlock {
  E_LevelId after;
  bool GameState::* isUnlocked;
  Term name;
};

inline constexpr ModeUnlock kMatch3Unlock{E_LevelId::_1_6, &GameState::mode_Match3_IsUnlocked,
                                          ScriptLocalization::Match_3};
inline constexpr ModeUnlock kZenUnlock{
    E_LevelId::_1_9, &GameState::mode_VTTank_IsUnlocked, {"ad_zen_name"}};
inline constexpr ModeUnlock kRushUnlock{E_LevelId::_2_9, &GameState::mode_Rush_IsUnlocked,
                                        ScriptLocalization::Rush};
inline constexpr ModeUnlock kOnetUnlock{E_LevelId::_3_9, &GameState::mode_Onet_IsUnlocked,
                                        ScriptLocalization::Onet};
inline constexpr ModeUnlock kMatchRushUnlock{E_LevelId::_4_9, &GameState::mode_MatchRush_IsUnlocked,
                                             ScriptLocalization::Rush_M3};

inline constexpr ModeUnlock kModeUnlocks[] = {kMatch3Unlock, kZenUnlock, kRushUnlock, kOnetUnlock,
                                              kMatchRushUnlock};

// With this as the furthest level the extra buttons come, and the player is led to the tasks.
inline constexpr E_LevelId kLevelOfExtras = E_LevelId::_1_4;

inline bool IsZenTankOpen(int index) {
  return GB.mode_VTTank_IsUnlocked && index < GB.QUANTITY_VT_TANK;
}

}  // namespace mirt
