/*
 * Clears whole lines through the piece's cell. Check chooses between a cross, a band of three
 * lines each way and the partner's own effect; the routines then call Sweep for each line and
 * Finish for the piece itself.
 */
#include "core/audio/sound.h"
#include "engine/scene/scene_object.h"
#include "match3/board/field_board.h"
#include "match3/look/effects.h"
#include "match3/look/piece_view.h"
#include "match3/pieces/item_kinds.h"

namespace mirt::match3 {
namespace {

constexpr float kSweepSeconds = 0.2f;
constexpr float kPackageFuse = 0.1f;

}  // namespace

void ItemStriped::Check(Item& other) {
  if (IsStriped(other.Type())) {
    // The partner gives up its own line, as the cross covers both directions anyway.
    other.Absorb();
    Spend(CheckStripes());
  } else if (other.Type() == ItemsTypes::PACKAGE) {
    Spend(CheckStripePackage(other));
  } else if (IsBonus(other.Type())) {
    other.Check(*this);
  }
}

Routine ItemStriped::Destroy(Blow) {
  Sweep(square->at, Type() == ItemsTypes::HORIZONTAL_STRIPED);
  co_await Finish();
}

Routine ItemStriped::CheckStripes() {
  Sweep(square->at, true);
  Sweep(square->at, false);
  co_await Finish();
}

Routine ItemStriped::CheckStripePackage(Handle<Item> package) {
  View().Play("charge");
  co_await Seconds(kPackageFuse);
  // The package may have gone during the fuse, hence the handle and the test.
  if (package) package->Absorb();
  // From cell (4, 4) this takes rows 3 to 5 and columns 3 to 5.
  for (const int offset : {-1, 0, 1}) {
    Sweep(square->at + Coord{0, offset}, true);
    Sweep(square->at + Coord{offset, 0}, false);
  }
  co_await Finish();
}

void ItemStriped::Sweep(Coord through, bool isHorizontal) {
  const std::vector<Square*> line = Field().GetLine(through, isHorizontal);
  // An empty line, as at the edge of the board, gets neither show nor blast.
  if (line.empty()) return;
  StripedShow(Field().Object().Position() + Field().PositionOf(through), isHorizontal, GetColor());
  Field().Blast(line, OwnBlow());
}

Routine ItemStriped::Finish() {
  PlaySound(acSound_Match3_ExplodeLine);
  square->DestroyBlock();
  View().Hide();
  co_await Seconds(kSweepSeconds);
}

}  // namespace mirt::match3
