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

void Square::CreateSubblock(SquareTypes type) {
  const int strength = static_cast<int>(std::ranges::count(layers_, type)) + 1;
  // Each strength is a whole picture, which replaces the weaker one.
  if (strength > 1) views_.back()->SetEnabled(false);

  SceneObject& object = Object().AddChild("Layer");
  SpriteView& view = object.Add<SpriteView>(SpriteOf(type, strength), SortingOf(type));
  if (type == SquareTypes::BigBlock) {
    object.SetLocalPosition(ToWorld({kBigBlockSize - 1, kBigBlockSize - 1}) * 0.5f);
    view.SetEnabled(Record().originalPos == at);
  }
  if (LevelManager::THIS->levelLoaded) {
    object.SetScale(0);
    tween::Scale(object, 1, kGrowSeconds).Curve(Ease::OutBack);
  }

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
  LevelManager::THIS->goals.OnJellySpread();
}

void Square::DestroyBlock() {
  if (GameTime() < nextHitTime_ || IsUndestroyable()) return;
  nextHitTime_ = GameTime() + kSecondsBetweenHits;

  if (CanGoInto()) StrikeNeighbors();
  if (HoldsSpiral() && CanGoOut()) return item_->DestroyItem({.showScore = false});
  if (layers_.empty() || Type() == SquareTypes::JellyBlock) return;
  if (!RulesOf(Type()).isSquareToClear) CollectTopLayer();
}

bool Square::HoldsSpiral() const { return item_ && item_->Type() == ItemsTypes::SPIRAL; }

void Square::StrikeNeighbors() {
  for (Square* neighbor : GetAllNeghborsCross()) {
    if (!neighbor->CanGoInto() || (neighbor->HoldsSpiral() && !HoldsSpiral())) {
      neighbor->DestroyBlock();
    }
  }
}

void Square::CollectTopLayer() {
  LevelManager& manager = *LevelManager::THIS;
  const SquareTypes type = Type();
  const SpriteView& view = *views_.back();
  const Vec2 position = view.Object().Position();
  if (!manager.goals.CheckLayer(type, view.GetSprite(), position)) {
    PlaySound(acSound_Match3_Pop2);
    ShowDebris(view.GetSprite(), position);
  }
  ShowEffect("match3/BlockBreak"_effect, position, TintOf(type));
  ShowPopupScore(RulesOf(type).score, position, kAnyColor);
  manager.AddScore(RulesOf(type).score);
  if (type == SquareTypes::ThrivingBlock) field.thrivingBlockDestroyed = true;
  RemoveTopLayer();
  manager.FindMatches();
}

void Square::RemoveTopLayer() {
  const SquareTypes removed = Type();
  views_.back()->Object().Destroy();
  views_.pop_back();
  layers_.pop_back();
  if (Type() == removed) views_.back()->SetEnabled(true);
}

std::vector<Square*> Square::BuriedSquares() {
  if (Type() != SquareTypes::BigBlock) return {this};
  std::vector<Square*> squares;
  for (const Coord offset : Table<bool>(kBigBlockSize, kBigBlockSize).Coords()) {
    squares.push_back(field.GetSquare(*Record().originalPos + offset));
  }
  return squares;
}

bool Square::IsCleared() {
  if (!RulesOf(Type()).isSquareToClear) return false;
  const std::vector<Square*> squares = BuriedSquares();
  return squares.front() == this && std::ranges::all_of(squares, [this](const Square* square) {
           return square->Type() == Type() && !square->HoldsSpiral();
         });
}

void Square::CheckBigBlockCleared() {
  if (!IsClearing() && IsCleared()) clearing_ = StartRoutine(CheckClearTarget());
}

Routine Square::CheckClearTarget() {
  SpriteView& view = *views_.back();
  view.sorting = kWireSorting;
  tween::Scale(view.Object(), 1.12f, kSecondsToDigUp / 6).Curve(Ease::InOutSine).PingPong(3);
  ShowEffect("match3/Appear"_effect, view.Object().Position());
  co_await Seconds(kSecondsToDigUp);

  // A spiral may have fallen onto it meanwhile.
  view.sorting = kBuriedSorting;
  if (!IsCleared()) co_return;
  for (Square* square : BuriedSquares()) square == this ? CollectTopLayer() : square->RemoveTopLayer();
}

}  // namespace mirt::match3
