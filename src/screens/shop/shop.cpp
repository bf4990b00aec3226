/*
 * Opens the shop and runs what its tabs share: the entrance, switching pages, the mermaid's speech
 * and leaving. ShowShop builds the popup and leaves the wanted tab in it for OnStart, which adds
 * the cards of all tabs before it selects one. From then on OnFrame calls Tick at intervals to
 * keep the fish cards current. At most one sentence waits in speech_, and a newer one replaces it.
 */
#include "screens/shop/shop.h"

#include "core/audio/sound.h"
#include "core/localization/terms.h"
#include "core/persistence/sync.h"
#include "core/state/cs_screen.h"
#include "core/state/gb.h"
#include "core/ui/dialogs.h"
#include "core/ui/placing.h"
#include "core/utils/delay.h"
#include "engine/render/screen.h"
#include "kit/controls.h"
#include "kit/popup.h"
#include "screens/dialogs/mermaid.h"
#include "screens/inventory/scene_below.h"

namespace mirt {
namespace {

namespace Terms = ScriptLocalization;

constexpr float kSlideDelay = 0.3f;
constexpr float kSlideInSeconds = 0.4f;
constexpr float kSlideOutSeconds = 0.35f;
constexpr float kGreetingDelay = 0.55f;
constexpr float kWelcomeDelay = 0.5f;
constexpr int kFramesPerTick = 60;

// `side` is -1 for the left edge of the screen and 1 for the right.
Vec2 BeyondEdge(SceneObject& object, float side) {
  return object.GetRect().AnchoredPosition() + Vec2{side * CanvasSize().x * 0.75f, 0};
}

void ComeFrom(SceneObject& object, float side) {
  // Read before the object is moved, or the tween would end off screen.
  const Vec2 home = object.GetRect().AnchoredPosition();
  object.GetRect().SetAnchoredPosition(BeyondEdge(object, side));
  tween::MoveAnchored(object, home, kSlideInSeconds)
      .Delay(kSlideDelay)
      .Curve(Ease::OutBack)
      .InRealTime();
}

void LeaveTo(SceneObject& object, float side) {
  // The player may leave during the entrance, and two tweens would then pull at the same position.
  tween::Cancel(object);
  tween::MoveAnchored(object, BeyondEdge(object, side), kSlideOutSeconds)
      .Curve(Ease::InBack)
      .InRealTime();
}

}  // namespace

void UtilsMirt::ShowShop(ShopTab tab, bool isPlaySound, SceneObject* parent) {
  Shop& shop = ShowPopupTemplate(BuildShop, parent);
  GB.goShop = shop.Object();
  // OnStart reads both fields, so they have to be set before it runs.
  shop.tabIndexMain = tab;
  shop.isPlaySoundMain = isPlaySound;
}

void Shop::OnStart() {
  // Comes first so that a day that has already ended is replaced before AddFishCells reads the
  // offers. There are no cards yet, so it updates none.
  Tick();
  AddMoneyCell();
  AddFishCells();
  AddBackdropCells();
  AddExtraCells();
  UtilsMirt::DestroyAllDialogs();

  ComeFrom(mermaid->Object(), -1);
  ComeFrom(*goContent, 1);
  speech_ = DoDelay(*this, kGreetingDelay, &Shop::Greet);
  SelectTab(tabIndexMain, isPlaySoundMain);
}

void Shop::OnFrame() {
  // Counts frames, not time: about once a second at 60 frames per second.
  if (++count_ % kFramesPerTick == 0) Tick();
}

void Shop::SelectTab(ShopTab tab, bool isPlaySound) {
  if (isPlaySound) PlaySound(acSound_Click_High);
  tabBar->Show(static_cast<int>(tab));
  for (SceneObject* page : tabContents) page->SetActive(page == &Page(tab));
}

void Shop::Greet() {
  if (GB.mode_VTTank_IsUnlocked) {
    // Waits a second time, so the greeting is heard 0.55 + 0.5 = 1.05 seconds after the start,
    // unless another sentence replaces it.
    return SayLater(Terms::aWelcome_to_Zen_shop() + " " + Terms::aHow_can_I_help_you_(),
                    kWelcomeDelay);
  }
  UtilsMirt::ShowDialogBox({UtilsMirt::GuideSays({Terms::aWelcome_to_Zen_shop(),
                                                  Terms::aHere_you_can_buy_special_fish()}),
                            UtilsMirt::GuideSays({Terms::aYou_have_not_unlocked_Zen_mode_yet()})},
                           false, false, &Object());
}

void Shop::Say(std::string sentence) {
  // Drops a sentence that is still waiting, such as the greeting, so that it does not cut in on
  // this one.
  speech_.Stop();
  const M_Dialog line{.sentences = {std::move(sentence)},
                      .x = CS::X_POSITION_DIALOG_BUBBLE_TOP__SHOP,
                      .y = CS::Y_POSITION_DIALOG_BUBBLE_TOP__SHOP,
                      .isTop = true};
  UtilsMirt::ShowDialogBubble(mermaid, E_AnimationState::IntroTalk, E_AnimationState::Intro, {line},
                              rtParentBubbles);
}

void Shop::SayLater(std::string sentence, float seconds) {
  speech_.Stop();
  speech_ = DoDelay(*this, seconds, [this, sentence = std::move(sentence)] { Say(sentence); });
}

void Shop::ActionButtonBack() {
  UtilsMirt::SyncData(false);
  PlayClick();
  // Stopped before the dialogs are destroyed, or a waiting sentence could open a new bubble while
  // the shop slides out.
  speech_.Stop();
  UtilsMirt::DestroyAllDialogs();
  LeaveTo(mermaid->Object(), -1);
  LeaveTo(*goContent, 1);
  popup->Close();
  ShowSceneBelow();
}

}  // namespace mirt
