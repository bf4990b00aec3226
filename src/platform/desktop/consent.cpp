/*
 * Asks the player for consent through a form in the panels and keeps the answer as one true or
 * false entry in a local store. The status is worked out anew from the settings and that entry on
 * each call, so no separate state has to be kept in step. Where no form is shown, the caller is
 * answered through the shared queue, with an empty string or the reason.
 */
#include "platform/desktop/services.h"
#include "platform/panels.h"

namespace mirt::platform {
namespace {

constexpr std::string_view kConsents = "consents";

class OpenForm final : public ConsentForm {
 public:
  OpenForm(AnswerQueue& queue, Callback<bool> keep, Consent::Done done)
      : keep_(std::move(keep)), dismissed_(queue, std::move(done), "") {}

  // Only records the choice; `done` is not touched here, as it went into `dismissed_`.
  void Answer(bool consents) override { keep_(consents); }

 private:
  Callback<bool> keep_;
  Reply<const std::string&> dismissed_;
};

class FormConsent final : public Consent, public Tracked {
 public:
  FormConsent(Context& context, LocalStore& answers) : context_(context), answers_(answers) {}

  void Update(Done done) override {
    context_.requests.Add("consent", "update");
    context_.answers.Post(std::move(done), std::string());
  }

  ConsentStatus Status() const override {
    // The setting comes first, so an answer kept earlier has no say while consent is not asked
    // for.
    if (!context_.settings.asksForConsent) return ConsentStatus::NotRequired;
    if (!answers_.Has(kConsents)) return ConsentStatus::Required;
    return answers_.GetBool(kConsents) ? ConsentStatus::Given : ConsentStatus::Refused;
  }

  bool IsFormAvailable() const override {
    return context_.settings.asksForConsent && context_.panels;
  }

  void ShowForm(Done done) override {
    context_.requests.Add("consent", "show-form");
    if (!IsFormAvailable()) {
      context_.answers.Post(std::move(done), std::string("No consent form is available."));
      return;
    }
    const Callback<bool> keep(*this, [this](bool consents) { answers_.Set(kConsents, consents); });
    context_.panels->ShowConsentForm(
        std::make_unique<OpenForm>(context_.answers, keep, std::move(done)));
  }

  void ShowFormIfRequired(Done done) override {
    // A refusal is an answer too: `Status` then gives `Refused`, and the form is not shown again
    // until `Reset`.
    if (Status() == ConsentStatus::Required) {
      ShowForm(std::move(done));
    } else {
      context_.answers.Post(std::move(done), std::string());
    }
  }

  void Reset() override {
    context_.requests.Add("consent", "reset");
    // Empties the whole store, so `Has` fails and the status falls back to `Required` where
    // consent is asked for.
    answers_.Clear();
  }

 private:
  Context& context_;
  LocalStore& answers_;
};

}  // namespace

std::unique_ptr<Consent> MakeConsent(Context& context, LocalStore& answers) {
  return std::make_unique<FormConsent>(context, answers);
}

}  // namespace mirt::platform
