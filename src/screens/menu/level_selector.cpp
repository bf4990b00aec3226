/*
 * Drives the adventure's level map, from showing progress on the buttons to starting a run. Two
 * ids in `GB` steer it: `levelMax`, the furthest level reached, and `levelId`, the one last
 * chosen. `OnStart` paints every button and opens the page that holds `levelId`; after that the
 * page slides work on `indexPanelLevel_`, the page now on show. A level press may be interrupted
 * by a resume question, the gameplay guide or the pet inventory, and the first two carry on
 * through callbacks.
 */
#include "screens/menu/level_selector.h"

#include <fmt/core.h>

#include "core/audio/sound.h"
#include "core/fx/attention.h"
#include "core/localization/terms.h"
#include "core/persistence/sync.h"
#include "core/resources/sprites.h"
#include "core/scenes/navigation.h"
#include "core/services/analytics.h"
#include "core/services/cross_promo.h"
#include "core/services/manager_ads.h"
#include "core/services/recommend.h"
#include "core/state/gb.h"
#include "core/state/remote_data.h"
#include "engine/scene/scene_object.h"
#include "kit/bars.h"
#include "screens/inventory/inventory_pet.h"
#include "screens/menu/adventure_entry.h"
#include "screens/menu/adventure_pets.h"
#include "screens/menu/guides.h"
#include "screens/menu/star_gifts.h"
#include "tank/rules/mode.h"

namespace mirt {
namespace {

constexpr float kSlideSeconds = 0.35f;
constexpr float kWiggleRatio = 1.03f;
constexpr float kPulseScale = 1.13f;
constexpr float kPulseSeconds = 0.5f;
constexpr IdRange<E_LevelId> kLevelsForRating{E_LevelId::_1_2, E_LevelId::_1_7};

// Shows at most one promotion or ad for the run the player has just come from. Until the remote
// data is ready `remote` stays null, which rules out the win and loss popups but not the ad after
// a pause.
void PromoteAfterRun() {
  CrossPromo& promo = CrossPromo::Instance();
  const M_RemoteData* remote = promo.IsRemoteDataReady() ? GB.mRemoteData.get() : nullptr;
  // Reading the origin also resets it, so coming back to the map without a new run promotes
  // nothing.
  switch (std::exchange(GB.fromMirt, CS::FROM_LAUNCH)) {
    case CS::FROM_WIN:
      // Wins promote repeatedly: with a frequency of 3, at wins 3, 6 and 9. Zero has to be ruled
      // out before the modulo, which would otherwise divide by it.
      if (remote && remote->isAtWinMirt && GB.winsMirt > 0 && GB.FREQUENCY_CROSS_PROMO_WIN != 0 &&
          GB.winsMirt % GB.FREQUENCY_CROSS_PROMO_WIN == 0)
        promo.ShowCrossPromoPopupNext();
      break;
    case CS::FROM_LOSS:
      // Losses use equality instead of a modulo, so a frequency of 3 matches a count of 3 but not
      // of 6.
      if (remote && remote->isAtLostMirt && GB.lossesMirt == GB.FREQUENCY_CROSS_PROMO_LOSS)
        promo.ShowCrossPromoPopupNext();
      break;
    case CS::FROM_PAUSED:
      if (GB.pausesMirt == GB.FREQUENCY_ADS_INTERSTITIAL_PAUSE_STEP)
        ManagerAds::ShowAdInterstitial();
      break;
  }
  GB.isQuittingFromPaused = false;
}

}  // namespace

void LevelSelector::OnCreate() {
  instance = this;
  ShowOffers();
  goWriteReview->SetActive(kLevelsForRating.Contains(GB.levelMax) && CanAskToRate());
}

void LevelSelector::OnStart() {
  PlayMusic(acMusic_Mirt_Menu);
  PromoteAfterRun();
  for (SceneObject* arrow : {buttonLeft, buttonRight})
    UtilsMirt::AnimateUI_NotifyTransformX(*arrow, kWiggleRatio, kPulseSeconds);
  for (const E_LevelId level : kAllLevels) InitButton(level);

  indexPanelLevel_ = UtilsMirt::StageOf(GB.levelId);
  for (int page = 0; page < CS::NUMBER_STAGES; ++page)
    levels[page]->SetActive(page == indexPanelLevel_);
  ShowPageInfo();
}

void LevelSelector::OnBackground() { UtilsMirt::SyncData(false); }

// The offers come one after the other: the boost first, then the rare pet once the boost has been
// shared and the player is past 1-6. Both need the remote switch and at least the second level
// reached.
void LevelSelector::ShowOffers() {
  const bool isOn = GB.IS_ON_SHARE_REWARD && GB.levelMax > kAllLevels.first;
  goAskShareRewardBoostGrow->SetActive(isOn && !GB.didShareRewardBoostGrow);
  goAskShareReward->SetActive(isOn && GB.didShareRewardBoostGrow && !GB.didShareRewardRarePet &&
                              GB.levelMax > E_LevelId::_1_6);
}

void LevelSelector::InitButton(E_LevelId levelId) {
  const LevelButton& button = buttonLevels[kAllLevels.IndexOf(levelId)];
  button.stars->SetLit(StarsOf(levelId));
  button.stars->Object().SetActive(levelId <= GB.levelMax);
  ShowState(levelId);
  // A star on the last level means that nothing is left to reach, so its button must not go on
  // pulsing as the next goal.
  const bool isAllDone = levelId == kAllLevels.last && StarsOf(levelId) > 0;
  if (levelId == GB.levelMax && !isAllDone)
    UtilsMirt::AnimateUI_NotifyScale(*button.object, Tween::kEndless, kPulseScale, kPulseSeconds);
}

// Focus is tested before progress, so a finished level that is chosen again shines instead of
// looking done. With `levelMax` at the fifth level and `levelId` at the second, both shine, the
// first, third and fourth are done, and the sixth onwards is undone.
void LevelSelector::ShowState(E_LevelId levelId) {
  const LevelButton& button = buttonLevels[kAllLevels.IndexOf(levelId)];
  const bool isFocused = levelId == GB.levelMax || levelId == GB.levelId;
  button.focus->SetActive(isFocused);
  button.image->SetSprite(isFocused               ? ManagerResource::spriteButtonLevel_Shine
                          : levelId < GB.levelMax ? ManagerResource::spriteButtonLevel_Done
                                                  : ManagerResource::spriteButtonLevel_Undone);
}

void LevelSelector::Focus(E_LevelId levelId) {
  // The exchange stores the new id before the old button is repainted. In the other order the old
  // button would still count as chosen and keep its shine.
  ShowState(std::exchange(GB.levelId, levelId));
  ShowState(levelId);
}

void LevelSelector::ShowPageInfo() {
  textStage->SetText(fmt::format("{} {}", ScriptLocalization::Scene(), indexPanelLevel_ + 1));
  buttonLeft->SetActive(indexPanelLevel_ > 0);
  buttonRight->SetActive(indexPanelLevel_ < CS::NUMBER_STAGES - 1);
  starGifts->ShowStage(indexPanelLevel_);
}

float LevelSelector::PageDistance() const { return Object().GetRect().Size().x; }

// The sign gives the side: with a page 1920 wide, -1 sends it to x = -1920 and 1 to x = 1920.
void LevelSelector::SlidePageOut(int direction) {
  SceneObject& page = *levels[indexPanelLevel_];
  tween::Cancel(page);
  // The callback holds the page itself, because `Slide` changes `indexPanelLevel_` long before the
  // movement ends.
  tween::MoveAnchored(page, {direction * PageDistance(), 0}, kSlideSeconds).Then(page, [&page] {
    page.SetActive(false);
  });
}

Tween LevelSelector::SlidePageIn() {
  SceneObject& page = *levels[indexPanelLevel_];
  tween::Cancel(page);
  page.SetActive(true);
  ShowPageInfo();
  return tween::MoveAnchored(page, {}, kSlideSeconds).Curve(Ease::OutBack);
}

void LevelSelector::Slide(int direction) {
  PlayClick();
  const int next = indexPanelLevel_ + direction;
  // The click is heard even when the press is refused, at either end of the map or while an
  // earlier slide still exists.
  if (next < 0 || next >= CS::NUMBER_STAGES || sliding_.Exists()) return;
  // The old page must leave before the index changes, since both slide methods act on the current
  // index. Going right from page 0, page 0 moves to minus one width while page 1 starts at plus
  // one width and comes to 0.
  SlidePageOut(-direction);
  indexPanelLevel_ = next;
  levels[next]->GetRect().SetAnchoredPosition({direction * PageDistance(), 0});
  sliding_ = SlidePageIn();
}

// The index is left alone, so `ShowLevels` brings back the same page, and `ShowPageInfo` then
// restores the arrows that fit it.
void LevelSelector::HideLevels() {
  buttonLeft->SetActive(false);
  buttonRight->SetActive(false);
  SlidePageOut(1);
}

void LevelSelector::ShowLevels() { SlidePageIn(); }

void LevelSelector::ActionButtonLevel(E_LevelId levelId, bool willPlaySound) {
  if (willPlaySound) PlayClick();
  if (levelId > GB.levelMax) return;
  if (GB.isAvailableGameSaved) {
    // The callback enters this method again with the same level and no second click. It gets past
    // this test only once `GB.isAvailableGameSaved` is false.
    AskToResumeAdventure(*this, {*this, [this, levelId] { ActionButtonLevel(levelId, false); }});
    return;
  }

  Focus(levelId);
  UtilsMirt::Analytic(CS::ANALYTIC_EVENT_MIRT_PLAY_LEVEL_ADVENTURE, ToInt(levelId));
  // Pets are settled before the guide or the run opens. `StartLevel` asks `HasChoiceOfPets` again,
  // and with a choice to make it opens the inventory instead of the tank.
  if (HasChoiceOfPets()) {
    PrepareChoiceOfPets();
  } else if (!GB.petsUnlocked.empty()) {
    TakeAllPets();
  }
  if (levelId == kAllLevels.first) {
    UtilsMirt::ShowPopupGuideGameplay({*this, &LevelSelector::StartLevel});
  } else {
    StartLevel();
  }
}

void LevelSelector::StartLevel() {
  if (!HasChoiceOfPets()) return EnterAdventureTank(*this);
  UtilsMirt::ShowInventoryPet(false);
}

void LevelSelector::ActionButtonBack() {
  PlayClick();
  UtilsMirt::ActionBackToMainMenu(*this);
}

void LevelSelector::ActionButtonRate() {
  UtilsMirt::Analytic(CS::ANALYTIC_EVENT_MIRT_BUTTON_RATE, "levelSelector");
  PlayClick();
  UtilsMirt::AskToRate();
}

}  // namespace mirt
