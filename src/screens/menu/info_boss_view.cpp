/*
 * Builds the card that introduces a boss: its animated figure in a tank, a warning sign, its name
 * and a description. The boss id picks the row of kCards and the rig, and the seventh boss also
 * gets a body made of separate segments. The button runs the action that the caller sets after
 * building.
 */
#include "core/localization/localize.h"
#include "core/state/ids.h"
#include "engine/animation/rig.h"
#include "kit/kit.h"
#include "screens/menu/popup_guide.h"
#include "screens/menu/scenery.h"

namespace mirt {
namespace {

struct BossCard {
  const char* name;
  Term info;
  int seascape;
};

// Indexed by the boss id, so the rows must stay in the order of the ids. The name is shown as it
// stands, while the info is a term that is translated.
constexpr BossCard kCards[kAllBosses.size()] = {
    {"Harbeth Maceman", ScriptLocalization::boss_info_1, 0},
    {"Brontel Iceman", ScriptLocalization::boss_info_2, 0},
    {"Fennack Flamer", ScriptLocalization::boss_info_3, 1},
    {"Orvella Witch", ScriptLocalization::boss_info_4, 1},
    {"Mulvane Glutton", ScriptLocalization::boss_info_5, 2},
    {"Tarvish Cloner", ScriptLocalization::boss_info_6, 2},
    {"Sessaly Centip", ScriptLocalization::boss_info_7, 3},
    {"Zolvarin Laser", ScriptLocalization::boss_info_8, 3},
    {"Hesket Bones", ScriptLocalization::boss_info_9, 4},
};

// The centipede's body curls away behind her head.
void AddSegments(SceneObject& water) {
  constexpr int kSegments = 8;
  constexpr float kRadius = 165;
  constexpr float kHeadAngle = -60;
  constexpr float kStepAngle = 27;
  // Runs from the tail to the head, so that each segment is added after the one behind it. With i
  // = 8 the angle is -60 + 8 * 27 = 156, the tail's end; with i = 1 it is -33, next to the head.
  for (int i = kSegments; i > 0; --i) {
    const float angle = kHeadAngle + kStepAngle * static_cast<float>(i);
    SceneObject& segment = water.AddChild("Segment");
    segment.SetLocalPosition(Direction(angle) * kRadius + Vec2{0, 30});
    // Turns each segment along the circle instead of outwards: the tail at 156 is rotated by 66.
    segment.SetRotation(angle - 90);
    // The first in the loop gets the tail's rig and the others the body's. Each starts its clip at
    // a different point, from 0.8 at the tail to 0.1 behind the head, so the body ripples instead
    // of moving as one.
    segment.Add<Rig>(i == kSegments ? "bosses/SevenTail"_rig : "bosses/SevenBody"_rig, "idle")
        .Seek(0.1f * static_cast<float>(i));
  }
}

void AddBoss(SceneObject& water, E_BossId bossId) {
  const bool isLong = bossId == E_BossId::Seven;
  // The body is added before the head, which then lies over its front end. The head is also drawn
  // smaller, 280 against 450 by 420 for the others, to leave the body room in the tank.
  if (isLong) AddSegments(water);
  const Placement place =
      isLong ? ui::Centre(40, -110).Sized(280, 280) : ui::Centre(0, -24).Sized(450, 420);
  Rig& boss = AddCreature(water, "Boss", place, RigOfBoss(bossId), "idle");
  boss.onComplete.Connect(boss, [&boss](std::string_view clip) {
    // Goes from idle to attack and back without end, as each clip is played once and starts the
    // other when it is done. The end of a clip that is no longer the current one is ignored, so it
    // cannot cut the new clip short.
    if (clip == boss.Clip()) boss.PlayOnce(clip == "idle" ? "attack" : "idle");
  });
}

}  // namespace

PopupGuide& BuildPopupInfoBoss(SceneObject& parent, E_BossId bossId) {
  // The id must be that of a real boss, since it is used as an index without a check.
  const BossCard& card = kCards[ToInt(bossId)];
  const auto frame =
      kit::PopupFrame(parent, "PopupInfoBoss", {.size = {1400, 770}, .motion = kShowcaseMotion});
  auto& info = frame.root.Add<PopupGuide>();
  info.popup = frame.popup;
  kit::Title(frame.panel, card.name);
  kit::CloseButton(frame.panel);
  AddBoss(AddFramedSeascape(frame.panel, "Tank", ui::Left(380, -18).Sized(640, 600), card.seascape),
          bossId);
  kit::Picture(frame.panel, "Warning", ui::TopRight(-370, -160).Sized(110, 110),
               "icons/Warning"_sprite);
  Localize(kit::Label(frame.panel, "Info", ui::Right(-370, 0).Sized(580, 330), {},
                      kit::kPanelText.Sized(42)),
           card.info);
  Localize(kit::GreenButton(frame.panel, "ButtonOk", ui::BottomRight(-370, 126)),
           ScriptLocalization::OK)
      .OnPress(info, &PopupGuide::ActionButtonOk);
  return info;
}

}  // namespace mirt
