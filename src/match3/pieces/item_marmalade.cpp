/*
 * Replaces the piece with two flyers and keeps it on the board, hidden, until both are gone. A
 * swap and an ordinary destruction both end in Launch, differing in the cargo they hand over.
 */
#include <algorithm>

#include "core/audio/sound.h"
#include "engine/scene/scene_object.h"
#include "match3/board/field_board.h"
#include "match3/look/piece_view.h"
#include "match3/pieces/item_kinds.h"
#include "match3/pieces/marmalade_fly.h"
#include "match3/play/level_manager.h"

namespace mirt::match3 {
namespace {

constexpr std::size_t kFlyers = 2;

}  // namespace

// Authored targets count just for pieces placed during level setup; later ones leave the choice to
// their flyers.
void ItemMarmalade::InitItem() {
  const std::optional<ItemForEditor>& authored = square->Record().item;
  if (authored && !LevelManager::THIS->levelLoaded) targets_ = authored->TargetMarmaladePositions;
}

void ItemMarmalade::Check(Item& other) {
  const ItemsTypes partner = other.Type();
  if (partner == ItemsTypes::MULTICOLOR) return other.Check(*this);

  const bool isCargo = partner == ItemsTypes::PACKAGE || IsStriped(partner);
  // Jelly is asked about before the partner is touched. Two marmalades send four flyers, two each,
  // while a plain partner stays on the board.
  Spend(Launch(isCargo ? partner : ItemsTypes::NONE, IsOnJelly() || other.IsOnJelly()));
  if (partner == ItemsTypes::MARMALADE) {
    other.Fire();
  } else if (partner != ItemsTypes::NONE && Combinable(partner)) {
    other.DestroyItem({.showScore = false, .isAimed = true});
  }
}

Routine ItemMarmalade::Destroy(Blow blow) {
  co_await (blow.noMarmaladeLaunch ? Item::Destroy(blow) : Launch(ItemsTypes::NONE, IsOnJelly()));
}

Routine ItemMarmalade::Launch(ItemsTypes cargo, bool setJelly) {
  std::vector<Handle<MarmaladeFly>> flyers;
  for (std::size_t i = 0; i < kFlyers; ++i) {
    // With one authored target, the first flyer gets it and the second searches for itself.
    const std::optional<Coord> aim =
        i < targets_.size() ? std::optional(targets_[i]) : std::nullopt;
    flyers.emplace_back(MarmaladeFly::Launch(*this, {cargo, setJelly, aim}));
  }
  PlaySound(acSound_Match3_Swiss);
  View().Hide();
  square->DestroyBlock();
  // The list lives in this routine's frame, so the reference stays good while it waits for the
  // handles to become empty.
  co_await Until([&flyers] { return std::ranges::none_of(flyers, &Handle<MarmaladeFly>::Get); });
}

}  // namespace mirt::match3
