/*
 * Plays advertisements as cards on the desktop, as the script in `outside.ads` directs. Load marks
 * a kind as held, and Show uses it up and makes an OpenAd, which goes to the panels or ends within
 * the call. The events pass through the answer queue in the order they are posted: `opened` from
 * the constructor, `rewarded` when the countdown runs out, `ended` when the OpenAd is destroyed.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>

#include "platform/desktop/services.h"
#include "platform/panels.h"

namespace mirt::platform {
namespace {

constexpr float kRewardSeconds = 5;

std::string_view NameOf(AdKind kind) {
  return kind == AdKind::Rewarded ? "rewarded" : "interstitial";
}

class OpenAd final : public AdCard, public Tracked {
 public:
  OpenAd(AnswerQueue& answers, AdKind kind, AdEvents events)
      : answers_(answers),
        kind_(kind),
        secondsLeft_(kind == AdKind::Rewarded ? kRewardSeconds : 0),
        rewarded_(std::move(events.rewarded)),
        ended_(answers, std::move(events.ended), AdEnd::Closed) {
    answers.Post(std::move(events.opened));
  }

  AdKind Kind() const override { return kind_; }
  // Rounded up, so that 0 appears only once the countdown is over: 0.2 seconds left reads as 1.
  int SecondsLeft() const override { return static_cast<int>(std::ceil(secondsLeft_)); }

  void Advance(float realSeconds) override {
    // An interstitial starts at 0 and so never rewards, and a finished countdown cannot reward
    // twice.
    if (secondsLeft_ == 0) return;
    // The clamp lands on exactly 0, which the comparisons need: 0.25 left less 0.5 gives 0, not
    // -0.25.
    secondsLeft_ = std::max(0.0f, secondsLeft_ - realSeconds);
    if (secondsLeft_ == 0 && answers_) answers_->Post(rewarded_);
  }

 private:
  Handle<AnswerQueue> answers_;
  AdKind kind_;
  float secondsLeft_;
  Action rewarded_;
  Reply<AdEnd> ended_;
};

// The cards are the game's own, so they need no network and suit every age.
class CardAdvertising final : public Advertising {
 public:
  explicit CardAdvertising(Context& context) : context_(context) {}

  void SetChildDirected(bool isChildDirected) override {
    context_.requests.Add("ads", "child-directed", isChildDirected ? "true" : "false");
  }

  void Load(AdKind kind, std::string_view unitId, Action done) override {
    const std::string_view gap = unitId.empty() ? "" : " ";
    context_.requests.Add("ads", "load", fmt::format("{}{}{}", NameOf(kind), gap, unitId));
    isHeld_[Slot(kind)] = true;
    context_.answers.Post(std::move(done));
  }

  bool IsReady(AdKind kind) const override {
    return isHeld_[Slot(kind)] && context_.outside.ads != AdScript::None;
  }

  void Show(AdKind kind, AdEvents events) override {
    context_.requests.Add("ads", "show", NameOf(kind));
    // Asked before Discard, which clears the flag that IsReady reads. The held advertisement is
    // used up even when it cannot be shown.
    const bool canShow = CanShow(kind);
    Discard(kind);
    if (!canShow) {
      context_.answers.Post(std::move(events.ended), AdEnd::Failed);
      return;
    }
    auto ad = std::make_unique<OpenAd>(context_.answers, kind, std::move(events));
    open_ = ad.get();
    // The whole countdown passes at once. Unless the script is ShowCard, `ad` is then destroyed on
    // return, which posts `ended` as Closed after any reward.
    if (context_.outside.ads == AdScript::Reward) ad->Advance(kRewardSeconds);
    if (context_.outside.ads == AdScript::ShowCard) context_.panels->ShowAdCard(std::move(ad));
  }

  void Discard(AdKind kind) override { isHeld_[Slot(kind)] = false; }

 private:
  // The enumerators index `isHeld_` directly, so a further AdKind needs a larger array.
  static std::size_t Slot(AdKind kind) { return static_cast<std::size_t>(kind); }

  bool CanShow(AdKind kind) const {
    const AdScript script = context_.outside.ads;
    if (!IsReady(kind) || open_ || script == AdScript::Fail) return false;
    return script != AdScript::ShowCard || context_.panels;
  }

  Context& context_;
  std::array<bool, 2> isHeld_{};
  Handle<OpenAd> open_;
};

}  // namespace

std::unique_ptr<Advertising> MakeAdvertising(Context& context) {
  return std::make_unique<CardAdvertising>(context);
}

}  // namespace mirt::platform
