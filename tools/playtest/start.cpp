#include "playtest/start.h"

#include "core/daily/daily_check.h"
#include "core/persistence/stored_keys.h"
#include "core/scenes/navigation.h"
#include "core/services/cross_promo.h"
#include "core/services/manager_ads.h"
#include "core/startup/initer_once.h"
#include "core/startup/splash.h"
#include "core/state/gb.h"
#include "engine/scene/scene.h"
#include "playtest/session.h"
#include "screens/settings/popup_language.h"

namespace mirt::playtest {
namespace {

constexpr float kPatience = 30;
constexpr int kAge = 30;

void FinishStartUp(Session& session) {
  // Leaving any other scene by the back door would skip what it does on its way out, and a splash
  // that has started advertising would have it started twice.
  if (!Splash::instance || Splash::instance->IsProceeding() || UtilsMirt::IsLeavingScene())
    session.Relaunch();
  if (!session.WaitUntil([] { return IniterOnce::instance->IsProfileLoaded(); }, kPatience)) {
    Fail("the profile was not loaded");
  }

  if (GB.age == 0) GB.age = kAge;
  GB.optionPrivacyDidChange = false;
  SaveField(GB.age);
  SaveField(GB.optionPrivacyDidChange);
  GB.triggerSync = true;
  GB.launchTimes = 1;  // For this run only: on later launches the calendar covers the menu.
  // What the first launch's language popup asks for on its way.
  if (GB.is1stLaunch && GB.didAllowNotification) ScheduleDailyReminder();
  // The splash starts advertising only after its title, by when the remote configuration, which
  // may switch it off, has come.
  const auto isAnswered = [] { return !CrossPromo::Instance().IsLoadingRemoteData(); };
  if (!session.WaitUntil(isAnswered, kPatience)) Fail("the remote configuration did not answer");
  ManagerAds::InitAds();
}

void Start(Session& session, Arguments& arguments, Answer& answer) {
  const std::string name = arguments.Word();
  const Mode* mode = Registered<Mode>::Find(name);
  if (!mode) Fail("there is no mode \"{}\"", name);
  const int level = arguments.IntegerOr(1);
  if (level < 1 || level > mode->levels) Fail("{} has the levels 1 to {}", name, mode->levels);

  FinishStartUp(session);
  const std::string_view scene = mode->prepare(level);
  // Every mode is reached from the main menu, which renews the day as it is set up.
  UtilsMirt::CheckDaily();
  LoadScene(scene);
  AwaitScene(session, scene);
  if (mode->enter) mode->enter(session, level);
  answer.Add("scene", SceneName());
}

const Registered<Command> kCommand("start", Start);

}  // namespace

void AwaitScene(Session& session, std::string_view scene) {
  const auto isThere = [&] { return SceneName() == scene && !UtilsMirt::IsLeavingScene(); };
  if (!session.WaitUntil(isThere, kPatience)) Fail("{} was not loaded", scene);
  session.Step();  // For its start hooks.
}

}  // namespace mirt::playtest
