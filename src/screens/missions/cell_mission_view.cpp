/*
 * Builds the card of one mission: emblem, title, the four parts that show its status, and the
 * reward. BuildCellMission turns the mission's record into a reward, adds the parts from left to
 * right and stores their handles in the CellMission, which later switches them. The presses for Go
 * and Claim are passed in by the caller, so the card knows nothing of what they do.
 */
#include <fmt/core.h>

#include "core/localization/terms.h"
#include "core/state/ids.h"
#include "core/state/table_records.h"
#include "creatures/pets/pet_display.h"
#include "engine/render/still_picture.h"
#include "kit/kit.h"
#include "screens/daily/reward.h"
#include "screens/hud/ornaments.h"
#include "screens/menu/scenery.h"
#include "screens/missions/cell_mission.h"
#include "tank/entities/display_copies.h"

namespace mirt {
namespace {

struct Emblem {
  Sprite picture;
  // With 0 the emblem gets no row of stars.
  int stars = 0;
};
// In the order of `E_MissionId`.
constexpr Emblem kEmblems[] = {
    {"icons/Pets"_sprite, 1},   {"icons/Share"_sprite},         {"menu/ModeAdventure"_sprite},
    {"menu/ModeRush"_sprite},   {"menu/ModeMatch3Rush"_sprite}, {"icons/FishTank"_sprite},
    {"menu/ModeZen"_sprite, 2}, {"menu/ModeZen"_sprite, 3},
};

// DNA takes precedence where a mission has both. One without DNA must have rewardMoney, which is
// read without asking.
M_Reward RewardOf(const M_MissionItem& mission) {
  if (const auto& dna = mission.rewardDna) return {.petId = dna->petId, .quantity = dna->quantity};
  return {.moneyId = mission.rewardMoney->moneyId, .quantity = mission.rewardMoney->quantity};
}

void AddEmblem(CellMission& cell, E_MissionId mission) {
  // The mission's number is the index, so a new E_MissionId needs its entry in kEmblems at the
  // same place.
  const auto& [picture, stars] = kEmblems[ToInt(mission)];
  cell.imageEmblem =
      kit::Picture(cell.Object(), "Emblem", ui::Left(86, 6).Sized(128, 128), picture);
  SceneObject& emblem = cell.imageEmblem->Object();
  // A different value for each mission, such as 2.1 for number 3, so that the emblems don't move
  // in step.
  Enliven(emblem, "float", 0.7f * ToInt(mission));
  emblem.Add<LivePart>();
  if (stars > 0) kit::StarRow(emblem, "Stars", ui::Bottom(0, 10).Sized(0, 42), stars).SetLit(stars);
}

void AddReward(CellMission& cell) {
  // Last on its card, so that it may be drawn over the rest while its rays turn.
  SceneObject& place = cell.Object().AddChild("Reward", ui::Right(-290, 22));
  kit::KeepStillApart(place);
  cell.goRays = AddRays(place, ui::Centre(0, -8).Sized(190, 190), kit::kGold);
  // The figure gets an object of its own because Celebrate floats it away alone and sets its burst
  // on the parent. The rays and the quantity must stay beside it, not inside it.
  cell.goContainerReward = place.AddChild("Figure", ui::Centre());
  if (IsDna(cell.reward)) {
    UtilsMirt::CreatePetStatic(cell.reward.petId, *cell.goContainerReward, 0.6f);
  } else {
    UtilsMirt::CreateReward_Money(*cell.goContainerReward, 0.75f);
  }
  cell.textRewardQuantity =
      kit::Label(place, "Quantity", ui::Centre(0, -56).Sized(130, 56),
                 fmt::format("x{}", cell.reward.quantity), kit::kNumberText.Sized(38));
}

}  // namespace

CellMission& BuildCellMission(SceneObject& parent, const M_MissionItem& mission, Action go,
                              Action claim) {
  SceneObject& card = kit::Card(parent, fmt::format("Mission{}", ToInt(mission.missionId)), {});
  auto& cell = card.Add<CellMission>();
  // AddReward reads this to choose between pet and diamonds, so it has to be set before that call.
  cell.reward = RewardOf(mission);
  cell.imageCard = card.Get<ui::Image>();
  AddEmblem(cell, mission.missionId);
  kit::Label(card, "Title", ui::Inset(166, 12, 354, 22), mission.name,
             kit::kPanelText.Sized(36).Aligned(Align::Left));

  // The four status parts share one place at the card's right end, as UpdateButton shows one at a
  // time. Until its first call none of them has been hidden, so it must run before the card is
  // seen.
  constexpr Placement kEnd = ui::Right(-122, 4);
  cell.goButtonGo =
      kit::BlueButton(card, "ButtonGo", kEnd.Sized(204, 104), ScriptLocalization::Go())
          .OnPress(std::move(go));
  cell.goButtonClaim =
      kit::GreenButton(card, "ButtonClaim", kEnd.Sized(204, 104), ScriptLocalization::Claim())
          .OnPress(std::move(claim));
  cell.goButtonDone =
      kit::Picture(card, "Done", kEnd.Sized(124, 124), "daily/Seal"_sprite).Object();
  cell.goLock = kit::Picture(card, "Lock", kEnd.Sized(88, 88), "icons/Lock"_sprite).Object();
  AddReward(cell);
  return cell;
}

}  // namespace mirt
