#pragma once

#include "engine/base/callback.h"

// Keeps an advertisement of each kind loaded and shows it on request, with the music stopped. When
// to show one is for the screens to decide.
namespace mirt::ManagerAds {

// A player who has given no age counts as one.
bool IsMinor();
// Tells the network whether the player is a child.
void PreInitAds();
// Starts analytics and advertising, once a launch. Until then no advertisement is available.
void InitAds();

bool IsAdInterAvailable();
bool IsAdRewardAvailable();

// The action runs exactly once: after the advertisement, or at once when this gives false.
bool ShowAdInterstitial(Action action = {});
// When this gives true, exactly one of the two runs: `onReward` as it is earned, or `onNoReward`
// after an early close or a failure. When it gives false neither does, and the player has been told
// unless such advertisements are switched off.
bool ShowAdRewarded(Action onReward, Action onNoReward = {});

// Whether the `count`th win or loss is followed by an interstitial: at `start`, and beyond it at
// every multiple of `step`. A step of -1 is every time, and 0 never.
bool IsInterstitialDue(int count, int start, int step);

}  // namespace mirt::ManagerAds
