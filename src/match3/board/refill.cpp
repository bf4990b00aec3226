/*
 * Picks the piece that enters at a cell, and builds the spawner drawn there. NextPiece asks the
 * cell's Disperser first, if it has one, then GetIngredientItem, and else gives an empty Piece.
 * Both ways to an ingredient ask IsMissing, so one enters only while the goals want more than the
 * boards hold. The draws come from RulesRandom, so adding or reordering one changes the results
 * that follow.
 */
#include "match3/board/refill.h"

#include <utility>

#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/render/sprite_view.h"
#include "engine/scene/scene_object.h"
#include "match3/board/field_board.h"
#include "match3/look/art.h"
#include "match3/play/level_manager.h"
#include "match3/rules/chance.h"

namespace mirt::match3 {
namespace {

// A board that has none gets one at once.
constexpr float kIngredientChance = 0.12f;
// Holds for the ingredients on a board at one time, in levels without an ingredient spawner.
constexpr std::size_t kMostIngredients = 2;

constexpr float kDisperserReach = 0.88f;
constexpr float kIconScale = 0.42f;
constexpr float kIconGap = 0.24f;

// Whether the goals want more of it than lie on this board and those to come.
bool IsMissing(Piece ingredient) {
  const LevelManager& manager = *LevelManager::THIS;
  std::ptrdiff_t missing = 0;
  for (const TargetCounter& counter : manager.goals.TargetCounters) {
    if (counter.target.Counts(ingredient)) missing += counter.Wanted();
  }
  // Sublevels count from 1 and boards from 0, so this starts at the current board. With two
  // wanted, one lying here and one on the next board, nothing is missing.
  for (int i = manager.CurrentSubLevel() - 1; i < std::ssize(manager.fieldBoards); ++i) {
    missing -= std::ssize(manager.fieldBoards[i]->GetItems(
        [&](const Item& item) { return item.GetPiece() == ingredient; }));
  }
  return missing > 0;
}

std::optional<Piece> GetIngredientItem(const FieldBoard& board) {
  const LevelManager& manager = *LevelManager::THIS;
  // An earlier board is left once its own ingredients are gone, so it gets no more.
  if (!manager.levelData.HasTarget(TargetKind::Ingredients) ||
      manager.fieldBoards.back() != &board || manager.levelData.HasIngredientSpawner()) {
    return std::nullopt;
  }
  const std::size_t present = board.GetItemsOfType(ItemsTypes::INGREDIENT).size();
  if (present >= kMostIngredients) return std::nullopt;
  // With none present the draw is skipped and an ingredient is certain, as long as one is missing.
  if (present > 0 && !RulesRandom().Chance(kIngredientChance)) return std::nullopt;

  std::vector<Piece> missing;
  for (int kind = 0; kind < kIngredientCount; ++kind) {
    if (IsMissing({ItemsTypes::INGREDIENT, kind}))
      missing.push_back({ItemsTypes::INGREDIENT, kind});
  }
  return missing.empty() ? std::nullopt : std::optional(RulesRandom().Pick(missing));
}

}  // namespace

Piece NextPiece(Square& enterPoint) {
  // Once every goal is reached the spawner is not even asked, so its turn and its previous pick
  // stay as they are.
  if (LevelManager::THIS->goals.IsTotalTargetReached()) return {};
  const std::optional<Piece> dropped =
      enterPoint.Spawner ? enterPoint.Spawner->Drop() : std::nullopt;
  // A spawner that gives nothing leads to the same fallback as a cell without one.
  return dropped ? *dropped : GetIngredientItem(enterPoint.field).value_or(Piece{});
}

Disperser& Disperser::Build(Square& square) {
  const Vec2 flow = ToWorld(square.Record().direction);
  SceneObject& object = square.Object().AddChild("Disperser");
  object.SetLocalPosition(-flow * kDisperserReach);
  object.SetRotation(AngleOf(flow) + 90);
  object.Add<SpriteView>("match3/Spawner"_sprite, kFittingSorting);

  const std::vector<SingleSpawn>& spawns = square.Record().spawners;
  // Centres the row of icons: three stand at -0.24, 0 and 0.24, a single one at 0.
  float x = -kIconGap * static_cast<float>(spawns.size() - 1) / 2;
  for (const SingleSpawn& spawn : spawns) {
    SceneObject& icon = object.AddChild("Icon");
    icon.SetLocalPosition({std::exchange(x, x + kIconGap), 0.05f});
    // Undoes the spawner's own turn, so that the icon stays upright whichever way the pieces flow.
    icon.SetRotation(-object.Rotation());
    icon.SetScale(kIconScale);
    icon.Add<SpriteView>(SpriteOf(spawn.piece), Above(kFittingSorting));
  }
  return object.Add<Disperser>(square);
}

std::optional<Piece> Disperser::Drop() {
  std::optional<Piece> piece = DropIngredient();
  if (!piece) {
    const std::vector<SingleSpawn>& spawns = square_.Record().spawners;
    const std::optional<int> pick = PickSpawn(spawns, previous_, RulesRandom());
    if (!pick) return std::nullopt;
    // Remembered even if the pick is given up below, since the next PickSpawn takes it into
    // account.
    previous_ = pick;
    // Ingredients come only from DropIngredient, which checks the goals. Picking one here means a
    // plain piece instead.
    if (spawns[*pick].piece.type == ItemsTypes::INGREDIENT) return std::nullopt;
    piece = spawns[*pick].piece;
  }
  Object().SetScale({1.15f, 0.8f});
  tween::Scale(Object(), 1, 0.4f).Curve(Ease::OutElastic);
  return piece;
}

std::optional<Piece> Disperser::DropIngredient() {
  // Flips on each call, so the first drop never tries an ingredient, the second does, and so on in
  // turn.
  waitsThisTime_ = !waitsThisTime_;
  if (waitsThisTime_) return std::nullopt;
  std::optional<Piece> chosen;
  float total = 0;
  for (const SingleSpawn& spawn : square_.Record().spawners) {
    if (spawn.piece.type != ItemsTypes::INGREDIENT || !IsMissing(spawn.piece)) continue;
    total += spawn.chance;
    // Replacing the choice with a chance of its share so far gives each its weight in a single
    // pass. With chances 1 and 3, the first is taken at 1/1 and then replaced at 3/4, which leaves
    // it 1/4.
    if (RulesRandom().Chance(spawn.chance / total)) chosen = spawn.piece;
  }
  return chosen;
}

}  // namespace mirt::match3
