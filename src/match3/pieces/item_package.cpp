/*
 * Charges up, pushes the surrounding pieces outwards and then destroys what lies around it.
 * Destroy is one timed sequence, with the damage after the shock wave; falls are held back from
 * its first step, so the pieces do not drop away in between. A swap of two packages fires both,
 * and a swap with another bonus is left to that bonus.
 */
#include <algorithm>
#include <cstdlib>

#include "core/audio/sound.h"
#include "core/state/cs_effects.h"
#include "engine/scene/scene_object.h"
#include "match3/board/field_board.h"
#include "match3/look/art.h"
#include "match3/look/effects.h"
#include "match3/look/piece_view.h"
#include "match3/pieces/item_kinds.h"

namespace mirt::match3 {
namespace {

// The bang comes 0.5 seconds after the start, the camera jolt at 0.65 and the damage at 1.05. The
// piece goes at 1.35, and its hold on the falls ends with it.
constexpr float kChargeSeconds = 0.45f;
constexpr float kBangDelay = 0.05f;
constexpr float kBlastSeconds = 0.55f;
constexpr float kAftermathSeconds = 0.3f;
constexpr float kJoltDelay = 0.65f;
constexpr float kJoltZoom = 0.5f;

// How the shock wave moves each ring of pieces around the package, from the innermost.
struct Ring {
  float delay;
  float reach;
};
constexpr Ring kRings[] = {{0, 0.35f}, {0.01f, 0.25f}, {0.13f, 0.15f}};

}  // namespace

void ItemPackage::Check(Item& other) {
  if (other.Type() == ItemsTypes::PACKAGE) {
    Fire();
    other.Fire();
  } else if (IsBonus(other.Type())) {
    other.Check(*this);
  }
}

Routine ItemPackage::Destroy(Blow) {
  BlockFalls();
  JoltCamera(kJoltDelay, CS::CAMERA_SHAKE_TYPE__EXPLOSION_MEDIUM, kJoltZoom);
  PlaySound(acSound_Match3_Absorb);
  ShowEffect("match3/Absorb"_effect, Object().Position());
  View().SetSorting(kWireSorting);
  View().Play("charge");
  co_await Seconds(kChargeSeconds);
  View().Hide();
  co_await Seconds(kBangDelay);

  PlaySound(acSound_Match3_ExplodeBomb);
  ShowEffect("match3/PackageBlast"_effect, Object().Position());
  PushRings();
  co_await Seconds(kBlastSeconds);

  const std::vector<Square*> around = Field().GetSquaresAroundSquare(square->at);
  for (Square* cell : around) {
    // A neighbouring bonus only starts its own effect here, and this loop does not wait for it. A
    // piece already on its way out ignores the blow.
    if (Item* item = cell->GetItem()) item->DestroyItem(OwnBlow());
  }
  // Cells are hit whether or not they held a piece, so bare obstacles suffer too.
  for (Square* cell : around) cell->DestroyBlock();
  if (IsOnJelly()) std::ranges::for_each(around, &Square::SpreadJelly);
  co_await Seconds(kAftermathSeconds);
}

void ItemPackage::PushRings() const {
  for (Item* item : Field().GetItems()) {
    const Coord offset = item->square->at - square->at;
    // The larger of the two distances picks the ring. An offset of (2, -1) gives ring 1, a push of
    // 0.25 after 0.01 seconds; four cells away gives ring 3, which is beyond the table, and the
    // piece stays still.
    const int ring = std::max(std::abs(offset.col), std::abs(offset.row)) - 1;
    if (ring >= std::ssize(kRings) || !item->square->CanGoOut()) continue;
    if (ring == 0) item->View().Play("shudder");
    // Normalized, so pieces on a diagonal move as far as those straight ahead.
    item->View().Push(Normalized(ToWorld(offset)) * kRings[ring].reach, kRings[ring].delay);
  }
}

}  // namespace mirt::match3
