#pragma once

#include <array>
#include <vector>

#include "core/state/ids.h"
#include "engine/scene/component.h"

namespace mirt {

class ButtonToolBar;
class ManagerGame;
struct M_GameSaved;
struct M_SlotData;

// What the seven slots of an adventure level or a rush scene sell, and what buying does.
class Toolbar : public Component {
 public:
  explicit Toolbar(ManagerGame& level) : level_(level) {}

  // Also opens the slots that a resumed run had open.
  void InitButtonSlots_Fish();
  // Shows what the slot sells next, or closes it for good when nothing is left.
  void Refresh(E_ButtonToolBarId id);
  // Makes an open slot swell when the run's coins would pay for it, but not too often.
  void NotifyBuying(E_ButtonToolBarId id);

  void OnFrame() override;

 private:
  // A slot that can call for attention.
  struct Reminder {
    E_ButtonToolBarId id;
    float scale;
    float seconds;
    float rest;  // it may call once this is below zero
  };

  ButtonToolBar& Slot(E_ButtonToolBarId id) const;
  M_GameSaved& Run() const;
  void InitFishSlot(E_ButtonToolBarId id, const M_SlotData& slot);
  void InitEggs();
  void SetStartingLocks();

  void BuyFish(E_ButtonToolBarId id, E_FishId fish);
  void BuyFoodQuality();
  void BuyFoodQuantity();
  void PressGun();
  void BuyChestPart();
  void BuyPetEgg();
  int GetPricePetRush() const;

  ManagerGame& level_;
  std::array<Reminder, 3> reminders_{};
  std::vector<E_PetId> listPetsRemainingRush_;
  int countPetBoughtRush_ = 0;
};

// Pays, or says that there are too few coins.
bool PayOrComplain(int price, bool isDiamond = false);

// Whether the run has yet to buy the best.
bool HasFoodQualityLeft(const M_GameSaved& run);
bool HasFoodQuantityLeft(const M_GameSaved& run);

}  // namespace mirt
