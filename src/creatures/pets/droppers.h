#pragma once

#include "creatures/pets/pet.h"

namespace mirt {

// Drops something by the clock, which stands still during the drop.
class DroppingPet : public Pet {
 public:
  void UpgradeStar(int stars) override;

 protected:
  bool IsDropping() const { return mEntitySaved->isUnattackable; }

 private:
  void Update_Working() override;
  void UpdateDropMoney();
  bool CanTurn() const override { return !IsDropping(); }
  void NowAct(E_AnimationState action) override;
  void DoneAct(E_AnimationState action) override;
};

class PetDropMoney : public DroppingPet {
  void InitPetXtra() override { dropMoneyType = E_MoneyId::Coin2; }
};

class PetFeeder : public DroppingPet {
  void InitPetXtra() override { dropFoodType = E_FoodQuality::Two; }
};

// Gives birth to Goldies.
class PetMom : public DroppingPet {
  void InitPetXtra() override { dropMoneyType = E_MoneyId::GuppySmall; }
  void FixedUpdateFree() override;
};

}  // namespace mirt
