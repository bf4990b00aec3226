#pragma once

#include "creatures/bosses/boss.h"

namespace mirt {

// The cyclops. Pressed too often it buds off a small clone, which grows with every meal.
class BossSix : public Boss {
 public:
  void DestroyManually() override;

 private:
  void InitBossXtra() override;
  void CalculateSize(bool isAnimated) override;
  void PointerPressed() override;
  bool AttacksOnContact() const override { return true; }
  void BeginAttack(bool isSecond) override;
  void CheckAttackDamage() override;
  void DoneAttack() override;
  void Clone();
  void GrowUp();
};

}  // namespace mirt
