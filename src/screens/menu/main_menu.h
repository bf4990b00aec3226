#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "screens/menu/sliding_part.h"

namespace mirt {

class BarLevel;
class DateTimeTeller;
class Mermaid;
class Text;

namespace ui {
class Group;
class Image;
}  // namespace ui

struct ModeButton {
  Handle<SceneObject> object;
  Handle<SceneObject> iconLocker;
};

// The hub from which every mode starts. A screen that opens over it calls `HideMainGui`, and
// `ShowMainGui` when it closes.
class MainMenu : public Component {
 public:
  // None in any other scene.
  static inline Handle<MainMenu> instance;

  void HideMainGui();
  // Also lets the guide say what is new, or give a tip.
  void ShowMainGui();
  void ShowHideIconLocker_ButtonVTTank();
  void UpdateGuiNotificatonMissions();
  // The player has just unlocked match-three, and is led there before anything else.
  static bool IsFocusingButtonModeMatch3();

  // main_menu_modes.cpp
  void ActionButtonPlay_Adventure_GUI() { ActionButtonPlay_Adventure(true); }
  void ActionButtonPlay_Adventure(bool willPlaySound);
  void ActionButtonPlay_Match3();
  void ActionButtonPlay_Rush();
  void ActionButtonPlay_Onet();
  void ActionButtonPlay_MatchRush();
  void ActionButtonPlay_VirtualTank(int index);
  void ActionButtonMiniGameTollwick();
  void ActionButtonMiniGamePelltoss();

  // main_menu_extras.cpp
  void ActionButtonExtra_Missions();
  void ActionButtonExtra_Pet();
  void ActionButtonExtra_Shop();
  void ActionButtonExtra_Score();
  void ActionButtonSettings();
  void ActionButtonGiftAds();
  void RemoveButtonAds();
  void ActionButtonRate();
  void ShowCup();

  SlidingPart barButtonsMain;
  SlidingPart barButtonsExtra;
  SlidingPart barMiniGames;
  SlidingPart cup;
  SlidingPart mascot;

  Handle<SceneObject> goButton_ModeAdventure;
  ModeButton goButton_ModeMatch3;
  ModeButton goButton_ModeRush;
  ModeButton goButton_ModeOnet;
  ModeButton goButton_ModeMatchRush;
  std::array<ModeButton, 3> goButton_ModeVTTanks;
  std::array<Handle<ui::Image>, 3> imgBackdropVTTanks;

  Handle<SceneObject> goButtonMissions;
  Handle<Text> textNotificationMissions;
  Handle<SceneObject> goButtonRate;
  Handle<ui::Group> cgButtonGiftAds;
  Handle<BarLevel> barLevel;
  Handle<DateTimeTeller> dateTimeTeller;
  Handle<Mermaid> mermaid;
  Handle<SceneObject> rtParentDialogs;
  Handle<SceneObject> rtParentBubbles;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnBackground() override;

  void ProcessUI();
  void ProcessRewardUnlock();
  void Leave(int sceneId, std::string_view sceneName);
  void AskToUnlockZenScene(int index);
  void BuyZenScene(int index);
  void OfferGift();
  void PayGift();

  // main_menu_guides.cpp
  void FinalizeUI();
  void PulseNextButton();
  SceneObject* NextButton() const;
  bool ShowGuideUnlocked();
  Routine ShowDialogConversation_Guide1_1();
  void Say(std::string sentence) const;

  RoutineHandle arrival_;
  RoutineHandle greeting_;
  RoutineHandle pendingScreen_;  // The cup or the shop, about to open by itself.
  Handle<SceneObject> pulsing_;
  bool didWelcome_ = false;
};

}  // namespace mirt
