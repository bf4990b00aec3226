// Winning and losing.

#include <algorithm>

#include "core/audio/sound.h"
#include "core/daily/missions.h"
#include "core/persistence/sync.h"
#include "core/state/cs_progress.h"
#include "core/state/gb.h"
#include "engine/base/random.h"
#include "engine/scene/scene_object.h"
#include "match3/board/field_board.h"
#include "match3/goals/animate_items.h"
#include "match3/look/effects.h"
#include "match3/pieces/item_kinds.h"
#include "match3/play/crossscene_data.h"
#include "match3/play/level_manager.h"

namespace mirt::match3 {
namespace {

constexpr float kPopupDelay = 0.5f;
constexpr float kBombPopupDelay = 0.3f;
constexpr int kExtraBombMoves = 5;

constexpr int kMostTrails = CS::MATCH_3_SKIP_MOVES_MOST;
constexpr float kSecondsBetweenTrails = 0.3f;
// SpendLeftovers() has already waited one gap after the last trail, so that gap is taken off here.
// The two waits together last as long as one trail and its lingering.
constexpr float kSecondsAfterTrails = kTrailSeconds + kTrailLingerSeconds - kSecondsBetweenTrails;
constexpr float kSecondsBetweenBonuses = 0.1f;
constexpr float kSecondsAfterBonuses = 1;

std::vector<Handle<ItemTimeBomb>> ExpiredBombs(const FieldBoard& board) {
  std::vector<Handle<ItemTimeBomb>> bombs = ItemTimeBomb::AllOn(board);
  std::erase_if(bombs, [](const ItemTimeBomb* bomb) { return bomb->Timer() > 0; });
  return bombs;
}

bool GoesOffInFinale(const Item& item) {
  return IsBonus(item.Type()) || item.Type() == ItemsTypes::TimeBomb;
}

}  // namespace

// An exhausted limit is judged first, as a win if the goals are reached and as a failure if not,
// without asking WaitForMoveOut(). While some limit is left, a win is held back as long as that is
// true, and the checks below still run. A change of board goes before an expired bomb.
void LevelManager::CheckWinLose() {
  if (!IsPlaying()) return;
  const bool isReached = goals.IsTotalTargetReached();
  if (levelData.limit <= 0) {
    levelData.limit = 0;
    return SetGameStatus(isReached ? GameState::PreWinAnimations : GameState::PreFailed);
  }
  if (isReached && !goals.WaitForMoveOut()) return SetGameStatus(GameState::PreWinAnimations);

  // NoMatches() sets noTip_ on a board that may not be reshuffled. Such a board gives way to the
  // next one only if its own data allows it.
  const bool isStuck = noTip_ && Field()->fieldData.switchSublevelNoMatch;
  if (HasNextBoard() && (isStuck || goals.IsTargetReachedSublevel(*Field()))) {
    SetGameStatus(GameState::ChangeSubLevel);
  } else if (!ExpiredBombs(*Field()).empty()) {
    SetGameStatus(GameState::BombFailed);
  }
}

Routine LevelManager::OfferToContinue(bool isBomb) {
  co_await Seconds(isBomb ? kBombPopupDelay : kPopupDelay);
  OnPreFailed.Emit(isBomb);
}

bool LevelManager::IsOfferOpen() const {
  return gameStatus_ == GameState::PreFailed || gameStatus_ == GameState::BombFailed;
}

void LevelManager::ContinueFailed() {
  if (!IsOfferOpen()) return;
  if (gameStatus_ == GameState::PreFailed) {
    levelData.limit += levelData.IsTimed() ? ExtraFailedSecs : ExtraFailedMoves;
  }
  // Bombs gain moves after either kind of failure, and those that have not expired gain them too:
  // a timer at 0 goes to 5, one at 2 goes to 7.
  for (ItemTimeBomb* bomb : ItemTimeBomb::AllOn(*Field())) {
    bomb->SetTimer(bomb->Timer() + kExtraBombMoves);
  }
  // Leaving the offer's state before the delay makes a second call return at once, so the extras
  // cannot be granted twice.
  SetGameStatus(GameState::WaitAfterClose);
  StartRoutine(PlayOn());
}

Routine LevelManager::PlayOn() {
  co_await Seconds(kPopupDelay);
  SetGameStatus(GameState::Playing);
  // The last move may have finished this board.
  CheckWinLose();
}

void LevelManager::GiveUp() {
  if (!IsOfferOpen()) return;
  SetGameStatus(GameState::BlockedGame);
  StartRoutine(Lose());
}

Routine LevelManager::Lose() {
  co_await Seconds(kPopupDelay);
  // The expired bombs are set off together. The handle keeps the last one started, so the wait is
  // for that one.
  RoutineHandle explosion;
  for (ItemTimeBomb* bomb : ExpiredBombs(*Field())) {
    levelData.limit = 0;
    explosion = bomb->StartRoutine(bomb->ExlodeAnimation());
  }
  co_await explosion;
  SetGameStatus(GameState::GameOver);
}

void LevelManager::EnterGameOver() {
  ++GB.lossesMatch3;
  OnLose.Emit();
  PlaySound(acSound_LevelFailed);
}

Routine LevelManager::PreWinAnimations() {
  const int movesLeft = Clamp(levelData.limit, 0, kMostTrails);
  BeginFinale(movesLeft);
  UtilsMirt::SyncNow();
  OnPreWin.Emit();
  // A timed level asks for the full number of trails whatever time is left. Otherwise there is one
  // for each remaining move, up to the cap.
  co_await SpendLeftovers(levelData.IsTimed() ? kMostTrails : movesLeft);
  // Trails lower the limit one by one as they land, but a skip, a timed level or moves above the
  // cap leave some over.
  levelData.limit = 0;
  co_await FireBonuses();
  // The flag is cleared as it is read, so that this skip does not carry over to a later finale.
  if (std::exchange(skipWin, false)) AddScore(finale.skipBonus);
  EndFinale(finale);
  UtilsMirt::SyncNow();
  SetGameStatus(GameState::Win);
}

// The winning move has won the level, and all that its score has earned so far. The bonus that a
// skip of the finale would add is drawn now, so that a game that ends during the finale can be
// given it. It comes from a copy of the rules' stream, so that the finale plays as it would
// without it.
void LevelManager::BeginFinale(int movesLeft) {
  // Or the next level would stay locked.
  stars = std::max(stars, 1);
  Random copy = RulesRandom();
  const int draw = copy.Int(CS::MATCH_3_SKIP_DRAW_LEAST, CS::MATCH_3_SKIP_DRAW_MOST);
  finale = {.level = currentLevel,
            .isRush = IsRush(),
            .score = Score,
            .stars = stars,
            .starScores = levelData.StarScores(),
            .skipBonus = SkipBonus(draw, movesLeft, levelData.colorLimit)};
  CountFinale(finale);
  if (IsRush()) {
    UtilsMirt::SetStatusMission(E_MissionId::WinAGameInMatchRushMode, CS::MISSION_STATUS_CLAIM);
  } else {
    CrosssceneData::win = true;
  }
}

// Closing the game during the finale ends it as a skip would.
void LevelManager::OnQuit() {
  if (finale.IsUnderWay()) SkipFinale(finale);
}

// The end time is fixed when the wait is made. Once skipWin is set, later waits of this kind are
// over at their first check.
Wait LevelManager::Skippable(float seconds) const {
  return Until([this, end = GameTime() + seconds] { return skipWin || GameTime() >= end; });
}

Routine LevelManager::SpendLeftovers(int count) {
  const Items picked = Field()->GetRandomItems(count);
  for (const Handle<Item>& item : picked) {
    if (skipWin) co_return;
    StartRoutine(SendTrail(item));
    co_await Skippable(kSecondsBetweenTrails);
  }
  if (!picked.empty()) co_await Skippable(kSecondsAfterTrails);
}

// Runs beside SpendLeftovers(), which does not wait for it. The piece may vanish while the trail
// is in flight, so the handle is tested again before the change.
Routine LevelManager::SendTrail(Handle<Item> item) {
  if (!item) co_return;
  const Vec2 target = item->Object().Position();
  ShowWinTrail(movesTransform ? WorldPositionOf(*movesTransform) : target, target);
  co_await Skippable(kTrailSeconds);
  // After a skip, or once the finale has moved on, a late trail must not touch the limit or the
  // board.
  if (skipWin || gameStatus_ != GameState::PreWinAnimations) co_return;
  if (!levelData.IsTimed()) --levelData.limit;
  if (item && item->IsInPlay()) item->ChangeType(RandomStripe());
}

Routine LevelManager::FireBonuses() {
  // Bonuses are looked up afresh in each round, since one that goes off can remove or create
  // others. With none left, the loop still waits out a running cascade, which may form new ones.
  while (!skipWin) {
    const Items bonuses = Field()->GetItems(GoesOffInFinale);
    if (bonuses.empty() && !IsCascading()) break;
    if (!bonuses.empty()) FireBonus(*bonuses.front());
    co_await Skippable(kSecondsBetweenBonuses);
  }
  co_await Skippable(kSecondsAfterBonuses);
}

void LevelManager::FireBonus(Item& bonus) const {
  const bool needsPartner = bonus.Type() == ItemsTypes::MULTICOLOR && bonus.square->CanGoOut();
  const Items partner = Field()->GetRandomItems(needsPartner ? 1 : 0);
  // Other bonuses ask for no partner and are simply destroyed. So is a colour bomb that cannot
  // leave its square or finds no partner.
  partner.empty() ? bonus.DestroyItem() : bonus.Check(*partner.front());
}

void LevelManager::EnterWin() {
  ++GB.winsMatch3;
  OnMenuComplete.Emit();
  PlaySound(acSound_LevelComplete);
  OnWin.Emit();
}

}  // namespace mirt::match3
