#include "match3/economy/init_script.h"

#include "core/daily/dates.h"
#include "core/persistence/save.h"
#include "engine/base/math.h"
#include "engine/time/clock.h"
#include "platform/platform.h"
#include "platform/store.h"

namespace mirt::match3 {
namespace {

constexpr char kLifesKey[] = "Lifes";
constexpr char kGemsKey[] = "Gems";
constexpr char kLaunchedKey[] = "Lauched";
constexpr char kTimerKey[] = "RestLifeTimer";
constexpr char kDateOfExitKey[] = "DateOfExit";

constexpr int kFirstGems = 20;
// With more than this between two frames the game has been away, or the computer asleep.
constexpr Timestamp kLongestFrame = 2;

platform::Store& Preferences() { return platform::Services().GetPreferences(); }

// The starting values stay on this device, so that they overwrite nothing in the cloud.
void StoreFirstLaunch() {
  constexpr bool kIsCloud = false;
  UtilsMirt::SaveInt(kLifesKey, kCapOfLife, kIsCloud);
  UtilsMirt::SaveInt(kGemsKey, kFirstGems, kIsCloud);
  for (const char* soundSwitch : {"Music", "Sound"}) UtilsMirt::SaveInt(soundSwitch, 1, kIsCloud);
  UtilsMirt::SaveInt(kLaunchedKey, 1);
}

}  // namespace

void InitScript::OnCreate() {
  Instance = this;
  if (UtilsMirt::LoadInt(kLaunchedKey, 0) == 0) StoreFirstLaunch();
  // A second device may learn of the first launch before either value has reached the cloud.
  gems_ = UtilsMirt::LoadInt(kGemsKey, kFirstGems);
  lives_.Add(UtilsMirt::LoadInt(kLifesKey, kCapOfLife));
  lives_.RestLifeTimer = Clamp(Preferences().GetFloat(kTimerKey), 0.0f, kSecondsPerLife);
  countedUntil_ =
      UtilsMirt::TryParseDateTime(Preferences().GetString(kDateOfExitKey)).value_or(CalendarNow());
}

void InitScript::OnFrame() {
  const int before = lives_.count;
  const Timestamp elapsed = CalendarNow() - countedUntil_;
  countedUntil_ += elapsed;
  if (elapsed > kLongestFrame) lives_.CatchUp(static_cast<float>(elapsed));
  lives_.CountDown(RealFrameSeconds());
  if (lives_.count != before) StoreLives();
}

void InitScript::AddLife(int count) {
  lives_.Add(count);
  StoreLives();
}

void InitScript::RestoreLifes() {
  lives_.Refill();
  StoreLives();
}

void InitScript::AddGems(int count) {
  gems_ += count;
  UtilsMirt::SaveInt(kGemsKey, gems_);
}

// With the countdown, or a game that is killed would count the same time again.
void InitScript::StoreLives() const {
  UtilsMirt::SaveInt(kLifesKey, lives_.count);
  SaveCountdown();
}

void InitScript::SaveCountdown() const {
  Preferences().Set(kTimerKey, lives_.RestLifeTimer);
  Preferences().Set(kLifesKey, lives_.count);
  Preferences().Set(kDateOfExitKey, UtilsMirt::FormatDateTime(countedUntil_));
}

}  // namespace mirt::match3
