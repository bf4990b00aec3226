/*
 * Plays the first launch from the splash through consent, language, age and privacy to the first
 * guide, then relaunches and shows the messages about the save. The facts come first because they
 * are written into the splash, which must still be up.
 */
#include "core/localization/sea_facts.h"
#include "core/localization/terms.h"
#include "core/startup/save_watch.h"
#include "core/startup/splash.h"
#include "core/ui/alert.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "tour/tour.h"

namespace mirt::tour {
namespace {

void SeaFacts(Tour& tour) {
  for (int fact = 0; fact < kSeaFactCount; ++fact) {
    Splash::instance->textFact->SetText(SeaFact(fact));
    tour.Read("sea-fact");
  }
}

void SaveNews(Tour& tour) {
  // Takes the first SaveWatch below the lasting root, so there must be at least one.
  const SaveWatch& watch = *LastingRoot().GetAllBelow<SaveWatch>().front();
  watch.banner->SetActive(true);
  watch.textNews->SetText(Translate("save_recovered"));
  tour.Read("save-recovered");
  // Left on the banner while the alerts below are played.
  watch.textNews->SetText(Translate("save_failing"));
  // Each key serves twice, to look up the alert's text and to name its stop.
  for (const char* key : {"save_restored", "save_from_cloud", "save_lost"}) {
    UtilsMirt::ShowPopupAlert({.title = Translate("save_title"), .content = Translate(key)});
    tour.Play("wait 1; stop {}; press PopupAlert/ButtonOk; until-gone PopupAlert", key);
  }
}

void StartUp(Tour& tour) {
  SeaFacts(tour);
  tour.Play(R"(
    until PlatformPanel; wait 1; stop consent
    press ButtonConsent; until PopupLanguage; wait 1.5; stop language
    press PopupLanguage/ButtonOk; until-gone PopupLanguage
    wait-press SliderAge; wait 1; stop age
    press PopupAge/ButtonOk; until-gone PopupAge; wait 1.5; stop privacy
    press PopupPrivacyOptions/ButtonOk; until DialogBox; wait 4; stop first-menu
    press ButtonAdventure; until PopupGuideGameplay; wait 2; stop how-to-play
  )");
  // The splash is seen again only by launching anew.
  tour.GetSession().Relaunch();
  tour.Play("wait 2.5; stop splash; start menu");
  SaveNews(tour);
}

const RegisteredLeg kLeg("start-up", StartUp);

}  // namespace
}  // namespace mirt::tour
