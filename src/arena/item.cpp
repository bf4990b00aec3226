/*
 * Runs an item from its appearance until it is taken or its time is up. OnStart plays the opening
 * clip and starts the routine that removes the item after ten seconds, while the physics step
 * watches for the player. PickUp then acts by type, through the controller, and destroys the item.
 * Whichever end comes first, IsDoomed keeps the item from being taken after it.
 */
#include "arena/item.h"

#include "arcade/effects.h"
#include "arena/game_controller.h"
#include "arena/player.h"
#include "core/audio/sound.h"
#include "core/resources/shakes.h"
#include "engine/animation/clip_player.h"

namespace mirt::TollwickGame {
namespace {

constexpr float kRadius = 0.4f;
constexpr float kLifeSeconds = 10;
constexpr float kFadeSeconds = 1.5f;
constexpr Vec2 kMiddle{0, 0.5f};

}  // namespace

// kind is kept as a reference, so itemKind must outlive the item, as the entries of the items
// table do.
KepItem::KepItem(KepGameController& controller, const ItemKind& itemKind)
    : Figure(kRadius), kind(itemKind), controller_(controller) {}

void KepItem::OnStart() {
  clips->Play(kind.itemType == KepItemType::Bomb ? "sink" : "spawn");
  StartRoutine(RemoveAfterTime());
}

Routine KepItem::RemoveAfterTime() {
  // Waits 8.5 seconds, then fades for 1.5, ten in all. The item can still be taken while it fades.
  co_await Seconds(kLifeSeconds - kFadeSeconds);
  clips->Play("remove");
  co_await Seconds(kFadeSeconds);
  Object().Destroy();
}

void KepItem::OnPhysicsStep() {
  const KepPlayer* player = controller_->playerObject;
  // A bomb is still overhead while it sinks: its shadow is the warning.
  if (!player || clips->Clip() == "sink" || Object().IsDoomed()) return;
  // Not asked while a bomb sinks, so a player who is standing under it when that ends counts as
  // entering and is hit.
  if (trigger_.Enters(Footprint(), player->Footprint())) PickUp();
}

void KepItem::PickUp() {
  const Vec2 middle = Object().Position() + kMiddle;
  switch (kind.itemType) {
    case KepItemType::Gem:
      // Shows what ChangeScore returns, not kind.score, so the text includes the multiplier.
      arcade::ShowBonusText("+" + std::to_string(controller_->ChangeScore(kind.score)),
                            middle + kMiddle);
      arcade::ShowEffect("arena/Pickup"_effect, middle);
      PlaySound(acSound_Click_High);
      break;
    case KepItemType::DoubleSkill:
      controller_->ActivatePowerup(kind.powerup);
      arcade::ShowEffect("arena/Skill"_effect, middle);
      PlaySound(acSound_Reward_Short);
      break;
    case KepItemType::Bomb:
      controller_->KillPlayer();
      arcade::ShowEffect("arena/Blast"_effect, middle);
      PlaySound("sounds/arena/Bomb"_sound);
      Camera::Main()->Shake(ManagerResource::cameraShakeData_ExplosionBig);
      break;
  }
  Object().Destroy();
}

}  // namespace mirt::TollwickGame
