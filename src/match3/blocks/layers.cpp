// A cell's layers: building them, hitting them, and digging up what lies below.

#include <algorithm>

#include "core/audio/sound.h"
#include "engine/animation/tween.h"
#include "engine/render/sprite_view.h"
#include "engine/scene/scene_object.h"
#include "match3/board/field_board.h"
#include "match3/look/art.h"
#include "match3/look/effects.h"
#include "match3/play/level_manager.h"

namespace mirt::match3 {
namespace {

// The pieces of one match hit a cell once between them.
constexpr float kSecondsBetweenHits = 0.2f;
constexpr float kSecondsToDigUp = 1.5f;
constexpr float kGrowSeconds = 0.3f;

}  // namespace

// The two lists run in step, with the top layer at the back. The strength counts layers of the
// same type: where two lie already, the new one is the third and shows picture 3.
void Square::CreateSubblock(SquareTypes type) {
  const int strength = static_cast<int>(std::ranges::count(layers_, type)) + 1;
  // Each strength is a whole picture, which replaces the weaker one.
  if (strength > 1) views_.back()->SetEnabled(false);

  SceneObject& object = Object().AddChild("Layer");
  SpriteView& view = object.Add<SpriteView>(SpriteOf(type, strength), SortingOf(type));
  // The cells under a big block each carry this layer, but just the anchor shows it. The picture
  // moves from the anchor to the middle: a size of 2 by 3 gives half of (1, 2) cells.
  if (type == SquareTypes::BigBlock) {
    const Coord size = Record().bigBlock->size;
    object.SetLocalPosition(ToWorld(size - Coord{1, 1}) * 0.5f);
    if (size.col != size.row) view.SetSprite("match3/BigBlockTall"_sprite);
    if (size.col > size.row) object.SetRotation(-90);
    view.SetEnabled(Record().IsAnchorAt(at));
  }
  if (LevelManager::THIS->levelLoaded) {
    object.SetScale(0);
    tween::Scale(object, 1, kGrowSeconds).Curve(Ease::OutBack);
  }

  // Jelly goes under whatever the cell holds, so it comes to the top only when the other layers
  // are gone.
  const std::ptrdiff_t index = type == SquareTypes::JellyBlock ? 0 : std::ssize(layers_);
  layers_.insert(layers_.begin() + index, type);
  views_.insert(views_.begin() + index, view);
}

void Square::SpreadJelly() {
  if (IsTypeExist(SquareTypes::JellyBlock) || IsUndestroyable() ||
      Type() == SquareTypes::WireBlock || Type() == SquareTypes::SolidBlock) {
    return;
  }
  CreateSubblock(SquareTypes::JellyBlock);
  ShowEffect("match3/JellySpread"_effect, Position());
  LevelManager::THIS->goals.OnJellySpread();
}

// A hit at 3.0 seconds shuts out others until 3.2. An accepted hit first goes on to the neighbours
// if pieces can enter this cell. A spiral that can leave then takes it in place of the layers.
// Hits do not break jelly, nor layers marked isSquareToClear.
void Square::DestroyBlock() {
  if (GameTime() < nextHitTime_ || IsUndestroyable()) return;
  nextHitTime_ = GameTime() + kSecondsBetweenHits;

  if (CanGoInto()) StrikeNeighbors();
  if (HoldsSpiral() && CanGoOut()) return item_->DestroyItem({.showScore = false});
  if (layers_.empty() || Type() == SquareTypes::JellyBlock) return;
  if (!RulesOf(Type()).isSquareToClear) CollectTopLayer();
}

bool Square::HoldsSpiral() const { return item_ && item_->Type() == ItemsTypes::SPIRAL; }

// A spiral's cell passes over open neighbours that hold spirals too, or one hit would run on from
// spiral to spiral.
void Square::StrikeNeighbors() {
  for (Square* neighbor : GetAllNeghborsCross()) {
    if (!neighbor->CanGoInto() || (neighbor->HoldsSpiral() && !HoldsSpiral())) {
      neighbor->DestroyBlock();
    }
  }
}

void Square::CollectTopLayer() {
  LevelManager& manager = *LevelManager::THIS;
  // Type, picture and position are read before RemoveTopLayer destroys the view. If CheckLayer
  // returns true, the debris and its sound are left out.
  const SquareTypes type = Type();
  const SpriteView& view = *views_.back();
  const Vec2 position = view.Object().Position();
  if (!manager.goals.CheckLayer(type, view.GetSprite(), position)) {
    PlaySound(acSound_Match3_Pop2);
    ShowDebris(view.GetSprite(), position);
  }
  ShowEffect(BreakEffectOf(type), position);
  ShowPopupScore(RulesOf(type).score, position, kAnyColor);
  manager.AddScore(RulesOf(type).score);
  // Keeps Chocolate from growing at the end of this turn.
  if (type == SquareTypes::ThrivingBlock) field.thrivingBlockDestroyed = true;
  RemoveTopLayer();
  manager.FindMatches();
}

void Square::RemoveTopLayer() {
  const SquareTypes removed = Type();
  views_.back()->Object().Destroy();
  views_.pop_back();
  layers_.pop_back();
  // CreateSubblock hid the weaker picture of the same type, so it has to be shown again.
  if (Type() == removed) views_.back()->SetEnabled(true);
}

bool Square::IsCleared() const {
  // The answer can be yes just at the anchor, so a block is dug up by one routine although its
  // other cells are asked too.
  if (!Record().IsAnchorAt(at)) return false;
  return std::ranges::all_of(Record().bigBlock->Cells(), [this](Coord cell) {
    const Square& square = *field.GetSquare(cell);
    return square.Type() == SquareTypes::BigBlock && !square.HoldsSpiral();
  });
}

void Square::CheckBigBlockCleared() {
  if (!IsClearing() && IsCleared()) clearing_ = StartRoutine(CheckClearTarget());
}

Routine Square::CheckClearTarget() {
  SpriteView& view = *views_.back();
  view.sorting = kWireSorting;
  tween::Scale(view.Object(), 1.12f, kSecondsToDigUp / 6).Curve(Ease::InOutSine).PingPong(3);
  ShowEffect("match3/BonusAppear"_effect, view.Object().Position());
  co_await Seconds(kSecondsToDigUp);

  // A spiral may have fallen onto it meanwhile.
  view.sorting = kBuriedSorting;
  // If the block is covered again it stays, and a later check can start the whole wait anew.
  if (!IsCleared()) co_return;
  for (const Coord cell : Record().bigBlock->Cells()) {
    // The anchor alone brings score, goal and effect. A block of 2 by 2 makes one CollectTopLayer
    // call and three RemoveTopLayer calls.
    cell == at ? CollectTopLayer() : field.GetSquare(cell)->RemoveTopLayer();
  }
}

}  // namespace mirt::match3
