#pragma once

#include "creatures/pets/corners.h"
#include "engine/time/routine.h"

namespace mirt {

// Leads the Goldies to the corner farthest from a boss, and on again when the boss comes near.
class PetDirector : public CornerPet {
 public:
  bool IsTargetValid() const override;

 private:
  void InitPetXtra() override;
  void AbandonWork() override { CommandFishToFollow(false); }
  void Update_Working() override;
  void FixedUpdateFree() override;
  void FixedUpdate_Working() override;

  void UpdateFindBoss();
  void CalculateDirectionRunning();
  void CountdownTimerCheckBoss();
  void EndDuty();
  static void CommandFishToFollow(bool isFollow);
  Routine ShowPopupSpeech();

  Handle<SceneObject> speech_;
  RoutineHandle speaking_;
};

}  // namespace mirt
