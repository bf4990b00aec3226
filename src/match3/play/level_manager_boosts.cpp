/*
 * Handles boosts in two ways: those armed during play and those chosen before the level. An armed
 * boost either adds to the limit at once or waits for a press that passes its cell to `FireBoost`.
 * Spending reports the boost and disarms it, and the strike then runs as a routine that ends in a
 * blast. Boosts chosen beforehand turn random pieces into bonus pieces once the boards exist.
 */
#include <utility>

#include "core/audio/sound.h"
#include "core/resources/effects.h"
#include "core/services/analytics.h"
#include "core/state/cs_effects.h"
#include "engine/animation/clip_player.h"
#include "engine/render/sprite_view.h"
#include "engine/scene/scene_object.h"
#include "match3/board/field_board.h"
#include "match3/look/art.h"
#include "match3/look/effects.h"
#include "match3/play/ai.h"
#include "match3/play/level_manager.h"

namespace mirt::match3 {
namespace {

constexpr int kBoostMoves = 5;
constexpr int kBoostSeconds = 30;
constexpr float kConfettiScale = 0.9f;
constexpr float kStrikeSeconds = 0.7f;

void CelebrateAt(const SceneObject& widget, bool isTime) {
  const Vec2 position = WorldPositionOf(widget);
  ShowEffect(ManagerResource::vfxConfettiBlastRainbow, position, kWhite, kOverHudSorting)
      .SetScale(kConfettiScale);
  ShowEffect(isTime ? "match3/BoostExtraTime"_effect : "match3/BoostExtraMoves"_effect, position,
             kWhite, kOverHudSorting);
}

}  // namespace

void LevelManager::ArmBoost(BoostType type) {
  if (!IsPlaying()) return;
  activatedBoost_ = type;
  OnBoostArmed.Emit(type);
  if (type != BoostType::ExtraMoves && type != BoostType::ExtraTime) return;
  // The level's kind decides the amount, not the boost's: either boost adds 30 seconds to a timed
  // level and 5 moves to another.
  levelData.limit += levelData.IsTimed() ? kBoostSeconds : kBoostMoves;
  if (movesTransform) CelebrateAt(*movesTransform, levelData.IsTimed());
  SpendArmedBoost();
}

void LevelManager::DisarmBoost() {
  activatedBoost_ = BoostType::None;
  OnBoostArmed.Emit(BoostType::None);
}

// Reports come before disarming, which resets the type that they pass on.
void LevelManager::SpendArmedBoost() {
  if (activatedBoost_ == BoostType::None) return;
  UtilsMirt::Analytic(CS::ANALYTIC_EVENT_MATCH3_BOOST, NameOf(activatedBoost_));
  OnBoostSpent.Emit(activatedBoost_);
  DisarmBoost();
}

// On false the boost stays armed, and the same press may go on to drag the piece.
bool LevelManager::FireBoost(Square& square) {
  const bool isArea = activatedBoost_ == BoostType::ExplodeArea;
  if (!isArea && activatedBoost_ != BoostType::Bomb) return false;
  const Item* item = square.GetItem();
  // A piece decides for its cell, even if there is an obstacle too; the obstacle matters just
  // where no piece stands.
  const bool isSuitable =
      item ? item->Type() != ItemsTypes::MULTICOLOR && item->Type() != ItemsTypes::INGREDIENT
           : square.IsHaveDestroybleObstacle();
  if (!isSuitable) return false;

  PlaySound(acSound_Match3_Swiss);
  ai->Stop();
  // Resets `activatedBoost_`, which is why `isArea` was read at the top.
  SpendArmedBoost();
  action_ = StartRoutine(BoostAnimation(&square, isArea));
  return true;
}

// The tool's clip plays for 0.7 seconds before anything is hit. Effect, sound and blast then
// follow without a further wait.
Routine LevelManager::BoostAnimation(Square* square, bool isArea) {
  const Sprite picture = isArea ? "match3ui/BoostExplodeArea"_sprite : "match3ui/BoostBomb"_sprite;
  SceneObject& tool = MakeCopy(picture, square->Position(), kFlyerSorting).Object();
  tool.Add<ClipPlayer>("match3/boost"_clips, isArea ? "drop" : "swing");
  co_await Seconds(kStrikeSeconds);
  tool.Destroy();
  ShowEffect(isArea ? "match3/BoostExplodeArea"_effect : "match3/BoostBomb"_effect,
             square->Position());
  JoltCamera(
      0, isArea ? CS::CAMERA_SHAKE_TYPE__EXPLOSION_MEDIUM : CS::CAMERA_SHAKE_TYPE__EXPLOSION_SMALL,
      0.2f);
  PlaySound(isArea ? acSound_Match3_ExplodeBomb : acSound_Match3_ExplodeHammer);

  FindMatches();
  std::vector<Square*> squares{square};
  if (isArea) {
    squares = Field()->GetSquaresAroundSquare(square->at);
    // The area spares multicolour pieces, while cells without a piece stay in the list so that
    // their blocks are hit.
    std::erase_if(squares, [](const Square* cell) {
      return cell->GetItem() && cell->GetItem()->Type() == ItemsTypes::MULTICOLOR;
    });
  } else if (levelData.HasTarget(TargetKind::JellyBlock)) {
    // Just the single strike spreads jelly here, and only if the level has a jelly goal.
    square->SpreadJelly();
  }
  Field()->Blast(squares, {.isAimed = true});
}

void LevelManager::SetPreBoosts() {
  const auto convert = [this](int& count, BoostType boost, ItemsTypes type) {
    // An unused boost is not reported as spent.
    if (count < 1) return;
    OnBoostSpent.Emit(boost);
    // The count drops to zero as it is read, so the next level does not get the boost again. A
    // count of 3 changes up to three pieces but is reported once.
    for (Item* item : Field()->GetRandomItems(std::exchange(count, 0))) {
      // The stripe is drawn for each piece, so one boost can give both directions;
      // `VERTICAL_STRIPED` below merely stands for striped.
      item->ChangeType(IsStriped(type) ? RandomStripe() : type);
    }
  };
  convert(BoostPackage, BoostType::Packages, ItemsTypes::PACKAGE);
  convert(BoostColorfullBomb, BoostType::MulticolorCandy, ItemsTypes::MULTICOLOR);
  convert(BoostStriped, BoostType::Stripes, ItemsTypes::VERTICAL_STRIPED);
  convert(BoostMarmalade, BoostType::Marmalade, ItemsTypes::MARMALADE);
}

}  // namespace mirt::match3
