/*
 * Decides which of three starts this launch is: a first one, a normal one, or one whose cloud
 * profile was lost. It then fills `GB` to match. Checksums and the launch count come first, then
 * the decision, then either a new or a stored profile, and last the values derived from it. The
 * language must be set before the tables that hold texts are built.
 */
#include "core/startup/profile_loading.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/localization/localization.h"
#include "core/persistence/save.h"
#include "core/persistence/stored_keys.h"
#include "core/persistence/sync.h"
#include "core/startup/startup_rules.h"
#include "core/state/cs_keys.h"
#include "core/state/cs_language.h"
#include "core/state/cs_screen.h"
#include "core/state/gb.h"
#include "engine/base/log.h"

namespace mirt {
namespace {

using namespace UtilsMirt;

void BuildLanguageTables() {
  CS::InitVarsWithLanguages();
  CalculateRewardsForMissions();
}

void CountLaunch() {
  const int before = LoadInt(CS::KEYSAVED_TIMES_LAUNCH, 0);
  // Clamping before adding keeps a damaged count in range: a stored -5 gives 1, and the largest
  // int stays as it is instead of overflowing.
  GB.launchTimes = std::clamp(before, 0, std::numeric_limits<int>::max() - 1) + 1;
  SaveField(GB.launchTimes);
}

// The cloud counts only if the game started online and the cloud's copy is the newer one.
bool IsStored(std::string_view key) {
  return CheckLoadExisted(key) ||
         (stores::StartedOnline() && stores::IsCloudNewer() && stores::IsInCloud(key));
}

// A first launch writes over everything, so a damaged flag must not be enough to cause it.
bool IsFirstLaunch() {
  // A missing flag reads as true, so an empty device passes on to the progress check.
  if (!LoadBool(CS::KEYSAVED_IS_1ST_PLAY, true)) return false;
  constexpr const char* kProgress[] = {CS::KEYSAVED_PLAYER_LEVEL, CS::KEYSAVED_LEVEL_MAX,
                                       CS::KEYSAVED_PLAYER_MONEY_YELLOW};
  // One of the three keys is enough to show that somebody has played.
  if (std::ranges::none_of(kProgress, IsStored)) return true;
  LogWarning("Repaired the saved game: it has a player, and yet passed for a first launch.");
  SaveBool(CS::KEYSAVED_IS_1ST_PLAY, false);
  return false;
}

// The main menu will say that the game has been reset.
void StartOver() {
  GB.isErrorLoadingGame = true;
  GB.is1stLaunch = true;
  // `CountLaunch` has already counted this launch, so the count is taken back here.
  GB.launchTimes = 0;
  SaveField(GB.launchTimes);
  SaveField(GB.optionPrivacyDidChange);
  ResetChecksums();
}

void RecoverLostCloudProfile() {
  // Level 0 stands for no profile on this device. With any other level the local profile survives
  // and is marked for pushing to the cloud.
  const bool isOnThisDevice = Load(CS::KEYSAVED_PLAYER_LEVEL, 0) != 0;
  if (isOnThisDevice) {
    GB.isPushingDataToCloud = true;
  } else {
    StartOver();
  }
}

void MakeNewProfile() {
  BuildLanguageTables();
  InitVarsDefault();
}

void LoadStoredProfile() {
  GB.language = LoadString(CS::KEYSAVED_LANGUAGE, CS::LANGUAGE_DEFAULT);
  // A stored code that the game does not know must be replaced before `SetLanguage` sees it.
  if (!HasLanguage(GB.language)) GB.language = CS::LANGUAGE_DEFAULT;
  SetLanguage(GB.language);
  BuildLanguageTables();
  LoadVars();
  // Push mode has to last until `LoadVars` has read the profile.
  if (GB.isPushingDataToCloud) EndPushMode();
}

}  // namespace

void LoadProfile() {
  LoadChecksums();
  CountLaunch();
  GB.is1stLaunch = IsFirstLaunch();
  // Must come before the branch below: `StartOver` may set `GB.is1stLaunch`, and the launch then
  // continues with a new profile.
  if (!GB.is1stLaunch && IsCloudProfileLost()) RecoverLostCloudProfile();
  if (GB.is1stLaunch) {
    MakeNewProfile();
  } else {
    LoadStoredProfile();
  }
  SetScoreLevelUp();
  CreateListPetsUnlocked();
}

void ChooseLanguage(std::string code) {
  GB.language = std::move(code);
  if (SetLanguage(GB.language)) BuildLanguageTables();
}

}  // namespace mirt
