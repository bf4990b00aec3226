/*
 * Counts a bomb down by one per turn and warns when it gets low. Nothing here ends the level: the
 * count stops at zero, and AllOn with Timer lets a caller find the bombs that have run out.
 * Destroy is for a bomb removed in play, ExlodeAnimation for the one that goes off.
 */
#include <algorithm>

#include "core/audio/sound.h"
#include "core/resources/effects.h"
#include "core/state/cs_effects.h"
#include "core/state/cs_progress.h"
#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"
#include "match3/board/field_board.h"
#include "match3/look/art.h"
#include "match3/look/effects.h"
#include "match3/look/piece_view.h"
#include "match3/pieces/item_kinds.h"
#include "match3/play/level_manager.h"

namespace mirt::match3 {
namespace {

constexpr int kUrgentMoves = 3;

// The explosion that loses the level.
constexpr float kSwellScale = 1.3f;
constexpr float kSwellSeconds = 0.3f;
constexpr float kFuseSeconds = 1.8f;
constexpr float kJoltDelay = 1.9f;
constexpr float kAftermathSeconds = 2;

}  // namespace

std::vector<Handle<ItemTimeBomb>> ItemTimeBomb::AllOn(const FieldBoard& board) {
  std::vector<Handle<ItemTimeBomb>> bombs;
  for (Item* item : board.GetItemsOfType(ItemsTypes::TimeBomb)) {
    // The cast holds because AddItem gives this kind of piece an ItemTimeBomb.
    bombs.emplace_back(static_cast<ItemTimeBomb*>(item));
  }
  return bombs;
}

void ItemTimeBomb::InitItem() {
  // A field that sets a timer below the minimum gets the minimum.
  SetTimer(std::max(Field().fieldData.bombTimer, CS::MATCH_3_TIMER_BOMB_MINIMUM));
  LevelManager::OnTurnEnd.Connect(*this, &ItemTimeBomb::OnTurnEnd);
}

void ItemTimeBomb::SetTimer(int moves) {
  timer_ = std::max(moves, 0);
  View().ShowTimer(timer_, timer_ <= kUrgentMoves);
}

void ItemTimeBomb::OnTurnEnd() {
  // The signal is shared by the bombs of different boards, so those on a board that is not the
  // current one keep their count.
  if (!IsInPlay() || LevelManager::THIS->Field() != &Field()) return;
  SetTimer(timer_ - 1);
  // A bomb at 4 drops to 3 and gives its first warning; it warns again on each later turn.
  if (timer_ > kUrgentMoves) return;
  View().Play("warning");
  PlaySound(acSound_Match3_TimeOut);
}

Routine ItemTimeBomb::Destroy(Blow blow) {
  JoltCamera(0.15f, CS::CAMERA_SHAKE_TYPE__EXPLOSION_SMALL, 0.1f);
  ShowEffect("match3/TimeBombBlast"_effect, Object().Position());
  co_await Item::Destroy(blow);
}

Routine ItemTimeBomb::ExlodeAnimation() {
  View().SetSorting(kFlyerSorting);
  tween::Scale(Object(), kSwellScale, kSwellSeconds);
  co_await Seconds(kSwellSeconds);
  ShowEffect(ManagerResource::vfxExplosionMegaBlue, Object().Position());
  JoltCamera(kJoltDelay, CS::CAMERA_SHAKE_TYPE__EXPLOSION_BIG, 0.5f);
  View().Play("tremble");
  co_await Seconds(kFuseSeconds);
  View().Hide();
  co_await Seconds(kAftermathSeconds);
}

}  // namespace mirt::match3
