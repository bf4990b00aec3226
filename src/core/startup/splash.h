#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace mirt {

class Text;

// The first scene. It shows a fact while the profile loads, then the title, asks what a first
// launch must, and leaves for the main menu.
class Splash : public Component {
 public:
  static inline Handle<Splash> instance;

  void ShowSceneMainMenu(bool is1stPlay);
  void GotoSceneMainMenu(bool is1stPlay);
  // A later launch has started advertising, and leaves for the main menu soon.
  bool IsProceeding() const { return isProceeding_; }

  void OnCreate() override;
  void OnStart() override;

  Handle<SceneObject> goTitle;
  Handle<Text> textLoading;
  Handle<Text> textFact;
  Handle<Text> textVersion;

 private:
  void ShowTitle();
  Routine FinishIntro(bool is1stPlay);
  Routine AskForConsent();
  Routine ReportSaveDamage();
  void ProceedToGame(bool is1stPlay);

  // Once the consent service has answered: its error, or an empty text.
  std::optional<std::string> consentUpdate_;
  bool isWaitingForPlayer_ = false;
  bool isProceeding_ = false;
};

void BuildSplashScene(SceneObject& root);

}  // namespace mirt
