/*
 * Strikes the pieces of a colour with lightning, two per beat, and destroys them a little later.
 * Check picks a routine by the swap partner, while Destroy serves a bomb that was hit without a
 * swap; each of these routines ends in SmoothDestroy. Lightning and damage are apart: the loops
 * strike, and separate routines deliver the blow 0.6 seconds later. Pieces can vanish in between,
 * so the handles are tested again before use. Check sets jellySpread_ before the routines start,
 * and Strike reads it.
 */
#include "core/audio/sound.h"
#include "engine/base/random.h"
#include "engine/scene/scene_object.h"
#include "match3/board/field_board.h"
#include "match3/look/art.h"
#include "match3/look/effects.h"
#include "match3/look/piece_view.h"
#include "match3/pieces/item_kinds.h"
#include "match3/play/level_manager.h"

namespace mirt::match3 {
namespace {

// From a piece's lightning to its end.
constexpr float kDelayDestroyItem = 0.6f;
constexpr float kBeat = 0.1f;
constexpr float kVanishSeconds = 0.5f;

bool IsThere(const Item* item) { return item && item->IsInPlay(); }

}  // namespace

void ItemMulticolor::Check(Item& other) {
  // A copy, because kind and colour are still needed after the partner has been told to go.
  const Piece partner = other.GetPiece();
  if (partner.type != ItemsTypes::MULTICOLOR && !Combinable(partner.type)) return;
  jellySpread_ = IsOnJelly() || other.IsOnJelly();
  if (jellySpread_) {
    square->SpreadJelly();
    other.square->SpreadJelly();
  }

  if (partner.type == ItemsTypes::MULTICOLOR) {
    other.Absorb();
    return Spend(DestroyDoubleMulticolor());
  }
  // Destroyed first, so a partner that is on its way out is passed over by IsThere in the loops
  // that follow. The aimed blow gets through its protection.
  other.DestroyItem({.showScore = false, .isAimed = true});
  Spend(IsBonus(partner.type) ? SetTypeByColor(partner) : ClearColor(partner.color));
}

Routine ItemMulticolor::Destroy(Blow blow) {
  const LevelManager& manager = *LevelManager::THIS;
  Charge();
  // In the finale it first clears the colour of a plain piece that is still there, then goes on to
  // the usual colour, which may have no pieces left.
  if (manager.GetGameStatus() == GameState::PreWinAnimations) {
    const Items plain = Field().GetItems(&Item::IsSimple);
    if (!plain.empty()) co_await DestroyColor(plain.front()->GetColor());
  }
  // Any of the level's colours, the last one too.
  const bool isRandom = blow.color == kAnyColor;
  co_await DestroyColor(isRandom ? RulesRandom().Index(manager.levelData.colorLimit) : blow.color);
  co_await SmoothDestroy();
}

Routine ItemMulticolor::ClearColor(int color) {
  Charge();
  co_await DestroyColor(color);
  co_await SmoothDestroy();
}

Routine ItemMulticolor::SetTypeByColor(Piece model) {
  Charge();
  Items converted;
  // The list was made before the first change and time passes between beats, so each piece is
  // tested again. ChangeType gives a new piece, and it is that one which is kept for the blast.
  for (const Handle<Item>& item : Field().GetItemsByColor(model.color)) {
    if (!IsThere(item)) continue;
    // Striped pieces draw their direction one by one, whichever way the partner was striped.
    Item& bonus = item->ChangeType(IsStriped(model.type) ? RandomStripe() : model.type);
    converted.emplace_back(bonus);
    Strike(bonus);
    bonus.square->DestroyBlock();
    if (converted.size() % 2 == 0) co_await Seconds(kBeat);
  }
  co_await Seconds(kDelayDestroyItem + kBeat);
  co_await DestroyColor(model.color, converted);
  co_await SmoothDestroy();
}

Routine ItemMulticolor::DestroyColor(int color, Items converted) {
  Items victims = Field().GetItemsByColor(color);
  // The converted pieces come first, so the bonuses go off before what else is left of the colour.
  victims.insert(victims.begin(), converted.begin(), converted.end());
  int struck = 0;
  for (const Handle<Item>& item : victims) {
    if (!IsThere(item)) continue;
    Strike(*item);
    item->View().Play("shudder");
    StartRoutine(DestroyLater(item, {}));
    // Five victims give a pause after the second and the fourth.
    if (++struck % 2 == 0) co_await Seconds(kBeat);
  }
  // The last blow falls at most 0.6 seconds from now, and this wait of 0.7 outlasts it by a beat.
  co_await Seconds(kDelayDestroyItem + kBeat);
}

// Sweeps the board column by column, whatever the colour. Nine columns take 0.9 seconds of beats.
// The blows forbid marmalades to launch, and solid blocks without a piece in play are hit as well.
Routine ItemMulticolor::DestroyDoubleMulticolor() {
  // So that each column is still as it was when its turn comes.
  BlockFalls();
  Charge();
  for (int col = 0; col < Field().layout.Cols(); ++col) {
    for (Square* cell : Field().GetSquares()) {
      if (cell->at.col != col) continue;
      if (Item* item = cell->GetItem(); IsThere(item)) {
        Strike(*item);
        StartRoutine(DestroyLater(item, {.showScore = false, .noMarmaladeLaunch = true}));
      } else if (cell->Type() == SquareTypes::SolidBlock) {
        CreateLightning(Object(), cell->Object(), kAnyColor, kDelayDestroyItem - kBeat);
        StartRoutine(HitLater(cell));
      }
    }
    co_await Seconds(kBeat);
  }
  co_await Seconds(kDelayDestroyItem);
  co_await SmoothDestroy();
}

Routine ItemMulticolor::DestroyLater(Handle<Item> item, Blow blow) {
  co_await Seconds(kDelayDestroyItem);
  // The handle is empty if something else removed the piece during the delay.
  if (item) item->DestroyItem(blow);
}

Routine ItemMulticolor::HitLater(Square* target) {
  co_await Seconds(kDelayDestroyItem);
  target->DestroyBlock();
}

Routine ItemMulticolor::SmoothDestroy() {
  PlaySound(acSound_Match3_SparkleNotify);
  ShowEffect("match3/ColorBomb"_effect, Object().Position());
  View().Play("vanish");
  // This class does not run Item::Destroy, so the bomb has to hit the block of its own cell here.
  square->DestroyBlock();
  co_await Seconds(kVanishSeconds);
}

void ItemMulticolor::Charge() {
  View().SetSorting(kFlyerSorting);
  View().Play("charge");
}

void ItemMulticolor::Strike(Item& item) {
  if (jellySpread_) item.square->SpreadJelly();
  const int color = Combinable(item.Type()) ? item.GetColor() : kAnyColor;
  CreateLightning(Object(), item.Object(), color, kDelayDestroyItem - kBeat);
}

}  // namespace mirt::match3
