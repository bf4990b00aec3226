/*
 * Carries a piece from its arrival on a cell to its return to the pool. DestroyItem, Fire and
 * Absorb differ in what they check and which effect they pick, but meet in Spend, which marks the
 * piece and starts the effect. When the effect has ended, DestroyBehaviour either puts a successor
 * of kind nextType in its place or releases the piece. Since the mark is set before the effect has
 * run, IsInPlay turns away further blows in the meantime. Landing is a separate path, which waits
 * a moment and then looks for matches around the cell.
 */
#include "match3/pieces/item.h"

#include <algorithm>
#include <utility>

#include "core/audio/sound.h"
#include "engine/base/random.h"
#include "engine/scene/object_pool.h"
#include "match3/board/field_board.h"
#include "match3/look/art.h"
#include "match3/look/effects.h"
#include "match3/look/piece_view.h"
#include "match3/play/level_manager.h"
#include "match3/rules/combine.h"

namespace mirt::match3 {
namespace {

constexpr float kProtectedSeconds = 0.5f;
constexpr float kWaitAfterFall = 0.22f;
constexpr int kMostFinishBonuses = 4;

constexpr int kPlusFiveSeconds = 5;
constexpr int kPlusFiveOdds = 30;
constexpr int kPlusFiveOddsAtStart = 5;
// With more, a quick player wins time faster than the clock takes it, and a rush never ends.
constexpr std::size_t kMostPlusFives = 1;

LevelManager& Manager() { return *LevelManager::THIS; }

constexpr Sound AppearSoundOf(ItemsTypes type) {
  if (type == ItemsTypes::MULTICOLOR) return acSound_Match3_CreateSpecialColorful;
  if (type == ItemsTypes::MARMALADE) return acSound_Match3_CreateSpecialCat;
  return acSound_Match3_CreateSpecial;
}

// Lets Absorb go through Spend like any other destruction, with an effect that ends at once.
Routine Nothing() { co_return; }

}  // namespace

ItemsTypes RandomStripe() {
  return RulesRandom().Chance(0.5f) ? ItemsTypes::VERTICAL_STRIPED : ItemsTypes::HORIZONTAL_STRIPED;
}

// The odds are one in 5 while the level is being set up and one in 30 afterwards. This piece has
// no token yet when the holders are counted, so with a limit of one it gets a token just when
// nobody else has one.
void Item::InitItem() {
  if (Type() != ItemsTypes::NONE || !Manager().levelData.IsTimed()) return;
  const int odds = Manager().levelLoaded ? kPlusFiveOdds : kPlusFiveOddsAtStart;
  if (RulesRandom().Index(odds) != 0) return;
  hasPlusFive_ = Field().GetItems(&Item::HasPlusFive).size() < kMostPlusFives;
  if (hasPlusFive_) View().ShowPlusFive();
}

void Item::SetColor(int color) {
  piece_.color = color;
  View().Show(piece_);
}

void Item::SetLifted(bool isLifted) {
  if (square) View().SetSorting(isLifted ? kOverHudSorting : kPieceSorting);
}

bool Item::IsOnJelly() const { return square->IsTypeExist(SquareTypes::JellyBlock); }

bool Item::IsProtected() const { return GameTime() < protectedUntil_; }

void Item::BlockFalls() { blocker_.emplace(Field()); }

// Hands the swap to the bonus partner, so dragging the plain piece onto the bonus works like
// dragging the bonus.
void Item::Check(Item& other) {
  if (Combinable(Type()) && IsBonus(other.Type())) other.Check(*this);
}

// The order of the tests matters. Wire takes the blow before protection or the ingredient rule is
// asked, so an ingredient high up still loses its wire. An aimed blow passes protection, but not
// the ingredient rule.
void Item::DestroyItem(Blow blow) {
  if (!IsInPlay()) return;
  if (square->Type() == SquareTypes::WireBlock) return square->DestroyBlock();
  if (IsProtected() && !blow.isAimed) return;
  if (Type() == ItemsTypes::INGREDIENT && !square->IsBottom()) return;

  const Vec2 position = Object().Position();
  PlaySound(acSound_Match3_Pop);
  if (hasPlusFive_) {
    ShowPlusFive(position);
    if (Manager().IsPlaying()) Manager().levelData.limit += kPlusFiveSeconds;
  }
  if (blow.showScore)
    ShowPopupScore(scoreForItem, position, Combinable(Type()) ? GetColor() : kAnyColor);
  Manager().AddScore(scoreForItem);
  // Spend marks the piece now although the effect waits for a physics step, so a second blow in
  // the same step scores nothing.
  Spend(DestroyAfterStep(blow));
}

// All pieces of a match are marked before the first of them has its effect.
Routine Item::DestroyAfterStep(Blow blow) {
  co_await NextPhysicsStep();
  co_await Destroy(blow);
}

Routine Item::Destroy(Blow) {
  const Vec2 position = Object().Position();
  if (Type() == ItemsTypes::SPIRAL) ShowEffect("match3/BreakSpiral"_effect, position);
  // The splash is left out when a successor will appear here, but the cell's block is hit either
  // way.
  if (Combinable(Type())) {
    if (nextType == ItemsTypes::NONE)
      ShowEffect("match3/Splash"_effect, position, TintOf(GetColor()));
    square->DestroyBlock();
  }
  if (!isCollected_) ShowPop(SpriteOf(piece_), position);
  co_return;
}

// Skips the wire, protection and ingredient tests of DestroyItem, adds no score and does not wait
// for a physics step.
void Item::Fire() {
  if (IsInPlay()) Spend(Destroy({}));
}

void Item::Absorb() {
  if (!IsInPlay()) return;
  // The empty effect does not touch the cell, so its block is hit here.
  square->DestroyBlock();
  Spend(Nothing());
}

// Does not test IsInPlay itself; that is up to the caller. Stopping landing_ keeps a waiting match
// search from running on a piece that is on its way out.
void Item::Spend(Routine effect) {
  destroying_ = true;
  landing_.Stop();
  isCollected_ = Manager().goals.CheckItem(*this);
  Manager().FindMatches();
  StartRoutine(RunEffect(std::move(effect)));
}

Routine Item::RunEffect(Routine effect) {
  co_await effect;
  DestroyBehaviour();
}

// With the counter at 3, the next piece raises it to 4 and still leaves its bonus; the one after
// raises it to 5 and leaves nothing. Pieces without a successor do not count.
void Item::DestroyBehaviour() {
  // Or the finale could feed itself for ever.
  if (nextType != ItemsTypes::NONE && Manager().GetGameStatus() == GameState::PreWinAnimations &&
      ++Manager().finishBonusCounter > kMostFinishBonuses) {
    nextType = ItemsTypes::NONE;
  }
  if (nextType == ItemsTypes::NONE) return Release();
  // Protection is given here and not in ChangeType, so a piece converted by a flyer or a colour
  // bomb can be blown up at once.
  ChangeType(nextType).protectedUntil_ = GameTime() + kProtectedSeconds;
}

// Callers must go on with the returned piece, as this one is released on the way. The cell is kept
// in a reference because the effect needs it after the release. During level setup the change is
// silent.
Item& Item::ChangeType(ItemsTypes type) {
  Square& home = *square;
  Item& successor = Field().GenItem(home, {type, GetColor()});
  Release();
  if (Manager().levelLoaded) {
    PlaySound(acSound_Match3_DropStipedColorBomb);
    PlaySound(AppearSoundOf(type));
    successor.View().Play("appear");
    ShowEffect("match3/BonusAppear"_effect, home.Position());
  }
  return successor;
}

// Counts nothing for the goals and plays no effect. Dropping the blocker here ends whatever hold
// BlockFalls took, and the object goes back to the pool last, after the component has been removed
// from it.
void Item::Release() {
  if (square) square->SetItem(nullptr);
  blocker_.reset();
  Remove();
  Field().pool_->Return(Object());
}

// A second landing restarts the wait, so the search comes 0.22 seconds after the latest one.
void Item::Land() {
  View().Play("stop");
  landing_.Stop();
  landing_ = StartRoutine(MatchOnLanding());
}

Routine Item::MatchOnLanding() {
  co_await Seconds(kWaitAfterFall);
  // The piece may have started to fall again during the wait; its next landing then starts a new
  // search.
  if (falling) co_return;
  if (!Combinable(Type())) co_return;

  // A neighbour that is still on its way may make the match a better one.
  const bool awaitsMore = std::ranges::any_of(square->GetAllNeghborsCross(), [this](Square* next) {
    const Item* neighbor = next->GetItem();
    return neighbor && neighbor->falling && neighbor->GetColor() == GetColor();
  });
  if (awaitsMore) co_return;
  for (const Combine& match : FindMatchesAround(Field().Snapshot(), square->at)) {
    Field().DestroyMatch(match, this, false);
  }
}

}  // namespace mirt::match3
