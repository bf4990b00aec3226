/*
 * Shows an advertisement as a popup with a poster, a close button and, for a rewarded one, a
 * countdown. `ShowAdCard` builds the panel and gives the card to an `AdTimer` on the popup's root,
 * which advances it each frame and swaps the countdown for a check mark at zero. The timer owns
 * the card, so the card is destroyed along with it, and that answers the game.
 */
#include "engine/time/clock.h"
#include "kit/kit.h"
#include "platform/kit_panels.h"
#include "platform/views/panel_frame.h"

namespace mirt::platform {
namespace {

constexpr kit::PopupMotion kMotion{
    .entrance = kit::Entrance::None, .dimIn = 0.25f, .dimOut = 0.25f, .fadesPanel = true};

// Counts down to the reward. Its end ends the advertisement. Nothing of the game goes on behind the
// card: it holds game time from the frame it is asked for until it is gone.
class AdTimer : public Component {
 public:
  AdTimer(std::unique_ptr<AdCard> card, std::string earned)
      : card_(std::move(card)), earned_(std::move(earned)) {}

  void OnFrame() override {
    // An interstitial has no countdown, so `textSeconds` stays unset and nothing is advanced.
    // After the reward the badge is gone with its text, which stops the counting too. A closing
    // card must not go on to earn.
    if (popup->IsClosing() || !textSeconds) return;
    // Real time is needed because this component itself holds game time.
    card_->Advance(RealFrameSeconds());
    textSeconds->SetText(std::to_string(card_->SecondsLeft()));
    if (card_->SecondsLeft() == 0) ShowEarned();
  }

  // `ShowAdCard` fills these handles as it builds the panel, after the timer has been added.
  Handle<kit::Popup> popup;
  Handle<SceneObject> buttonClose;
  Handle<Text> textReward;
  Handle<Text> textSeconds;

 private:
  void ShowEarned() {
    SceneObject& badge = *textSeconds->Object().Parent();
    // The check mark goes into the badge's parent at the badge's own placement, so both must be
    // read before the badge is destroyed.
    kit::Picture(*badge.Parent(), "Earned", badge.GetRect().GetPlacement(),
                 kit::SpriteOf(kit::Glyph::Check));
    badge.Destroy();
    textReward->SetText(earned_);
    kit::SetTone(*buttonClose, kit::Tone::Green);
  }

  std::unique_ptr<AdCard> card_;
  std::string earned_;
  GameTimeHold hold_;
};

void AddPoster(SceneObject& panel, const AdPoster& poster) {
  kit::Backdrop(panel, poster.backdrop);
  SceneObject& emblem =
      kit::Picture(panel, "Emblem", ui::Centre(0, 150).Sized(440, 440), poster.emblem).Object();
  // In real time, or the pulse would stand still while the card holds game time.
  tween::Scale(emblem, 1.08f, 0.9f).Curve(Ease::InOutSine).PingPong().InRealTime();

  SceneObject& glass = kit::Glass(panel, "Pitch", ui::Centre(0, -250).Sized(1280, 290));
  kit::Label(glass, "Headline", ui::TopBand(-85, 130, 50), poster.headline,
             kit::kTitleText.Sized(96).Colored(kit::kGold));
  kit::Label(glass, "Line", ui::BottomBand(80, 120, 50), poster.line, kit::kPictureText.Sized(46));
}

void AddCountDown(SceneObject& panel, AdTimer& timer, const std::string& text, int seconds) {
  SceneObject& glass = kit::Glass(panel, "CountDown", ui::TopRight(-480, -90).Sized(600, 104));
  timer.textReward =
      kit::Label(glass, "Reward", ui::Inset(30, 8, 110, 8), text, kit::kPictureText.OnOneLine());
  // Shows the starting number until the timer's first frame replaces it.
  timer.textSeconds = kit::Badge(glass, "Seconds", ui::Right(-58, 0).Sized(80, 80),
                                 std::to_string(seconds), kit::Tone::Orange);
}

}  // namespace

void KitPanels::ShowAdCard(std::unique_ptr<AdCard> card) {
  const PanelWords words = supplies_.words();
  // The kind and the seconds are read now, because the card is moved into the timer below.
  const bool isRewarded = card->Kind() == AdKind::Rewarded;
  const int seconds = card->SecondsLeft();

  const auto frame = PanelFrame("AdCard", {.isBare = true, .motion = kMotion});
  auto& timer = frame.root.Add<AdTimer>(std::move(card), words.rewardEarned);
  timer.popup = frame.popup;
  AddPoster(frame.panel, supplies_.nextPoster());
  kit::Pill(frame.panel, "Notice", ui::TopLeft(220, -90).Sized(360, 68), words.advertisement);
  if (isRewarded) AddCountDown(frame.panel, timer, words.rewardComing, seconds);
  // The button is there from the start, so a rewarded card can be closed before its reward. The
  // back key does the same as a press.
  timer.buttonClose = kit::RoundButton(frame.panel, "ButtonClose", ui::TopRight(-96, -90),
                                       kit::Glyph::Close, kit::Tone::Red)
                          .OnPress(frame.popup, &kit::Popup::Close)
                          .OnBackKey();
}

}  // namespace mirt::platform
