#pragma once

#include <optional>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "match3/goals/goals.h"
#include "match3/level/level_data.h"
#include "match3/play/boost_type.h"
#include "match3/play/finale.h"

namespace mirt {
class Camera;
}

namespace mirt::match3 {

class AI;
class FieldBoard;
class Item;
class Square;

enum class GameState {
  Map,
  PrepareGame,
  RegenLevel,
  Tutorial,
  Pause,
  Playing,
  PreFailed,
  GameOver,
  ChangeSubLevel,
  PreWinAnimations,
  Win,
  WaitForPopup,
  WaitAfterClose,
  BlockedGame,
  BombFailed,
};

// The driver of the match-three scene. It knows no menu: they listen to its events and set its
// state.
class LevelManager : public Component {
 public:
  static constexpr int ExtraFailedMoves = 5;
  static constexpr int ExtraFailedSecs = 30;

  // How the last level was left, for the map that follows the reload.
  enum class From { Nowhere, Win, Loss };

  static inline Handle<LevelManager> THIS;
  static inline From from = From::Nowhere;

  static inline Signal<> OnMapState;
  static inline Signal<> OnRushStart;  // The rush variant has no map: start its level.
  static inline Signal<> OnEnterGame;
  static inline Signal<> OnLevelLoaded;  // Also after a reshuffle.
  static inline Signal<> OnLevelLoadedFinal;
  static inline Signal<> OnPrePlay;  // Show the banner, and then set `Tutorial`.
  static inline Signal<> OnWaitForTutorial;
  static inline Signal<> OnSublevelChanged;
  static inline Signal<> OnStartPlay;  // A piece is touched.
  static inline Signal<> OnTurnEnd;
  static inline Signal<> OnCombo;
  static inline Signal<> OnNoMoreMatches;
  static inline Signal<bool> OnPreFailed;  // Offer to continue; true after a time bomb.
  static inline Signal<> OnPreWin;
  static inline Signal<> OnMenuComplete;
  static inline Signal<> OnWin;
  static inline Signal<> OnLose;
  static inline Signal<BoostType> OnBoostArmed;  // `None` when it is disarmed.
  static inline Signal<BoostType> OnBoostSpent;

  GameState GetGameStatus() const { return gameStatus_; }
  bool IsPlaying() const { return gameStatus_ == GameState::Playing; }
  // Runs the state's entry action. `PrepareGame` falls back to the map when there is no level.
  void SetGameStatus(GameState state);

  // Loads the level chosen on the map into `levelData`. False, with a logged error, for none.
  bool LoadLevel();
  // Starts a level that need not be one of the game's own.
  void StartLevel(LevelData level);
  // Does nothing unless playing.
  void CheckWinLose();
  void AddScore(int points);

  // The board in play. There is none on the map.
  FieldBoard* Field() const;
  int CurrentSubLevel() const { return currentSubLevel_; }

  // After a failure, once it is paid for: adds to the limit and to the time bombs, and plays on.
  void ContinueFailed();
  // Sets off the time bombs that have run out, and then ends the game.
  void GiveUp();

  // During a swap, a boost's strike and a cascade.
  bool DragBlocked() const;

  BoostType ActivatedBoost() const { return activatedBoost_; }
  // Only while playing. Extra moves and extra time act, and are spent, at once.
  void ArmBoost(BoostType type);
  // Without spending it.
  void DisarmBoost();

  // Starts a cascade, unless one is running.
  void FindMatches();
  bool IsCascading() const { return cascade_.IsRunning(); }
  // For the hint finder, when no move is left.
  void NoMatches();
  void Swap(Item& dragged, Coord step);
  // False unless the armed boost is one that strikes, and can strike there.
  bool FireBoost(Square& square);

  LevelData levelData;
  Goals goals;
  std::vector<Handle<FieldBoard>> fieldBoards;
  int currentLevel = 1;
  int Score = 0;
  int stars = 0;
  int moveID = 0;
  int combo = 0;               // Matches in this cascade.
  int finishBonusCounter = 0;  // Bonus pieces earned after the win.
  bool levelLoaded = false;
  bool tutorialTime = false;  // Only a `tutorialUsableItem` can be touched.
  bool skipWin = false;
  // Stored from the winning move until the finale is over.
  M_Match3Finale finale;

  // How many pieces the boosts chosen before the level turn into bonus pieces.
  int BoostPackage = 0;
  int BoostColorfullBomb = 0;
  int BoostStriped = 0;
  int BoostMarmalade = 0;

  Handle<Camera> camera;
  Handle<AI> ai;
  Handle<SceneObject> FieldsParent;
  // Set by the scene. The first is switched on while a level is played, the second on the map.
  Handle<SceneObject> Level;
  Handle<SceneObject> LevelsMap;
  Handle<SceneObject> movesTransform;  // Where the moves or seconds left are shown.

 private:
  void OnAttach() override;
  void OnStart() override;
  void OnQuit() override;

  void EnterMap();
  void EnableMap(bool isShown);
  void PrepareGame();
  bool LoadLevel(int level);
  void GenerateLevel();
  bool HasNextBoard() const;
  void ChangeSubLevel();
  void ResetCamera();
  Routine MoveCameraToBoard();
  void GameStart();

  void SetPreBoosts();
  void SpendArmedBoost();
  Routine BoostAnimation(Square* square, bool isArea);

  Routine Switching(Handle<Item> item1, Handle<Item> item2);
  Routine FallingDown();
  void EndTurn();
  Routine ReGenLevel();

  Routine OfferToContinue(bool isBomb);
  bool IsOfferOpen() const;
  Routine PlayOn();
  Routine Lose();
  void EnterGameOver();
  Routine PreWinAnimations();
  Routine SpendLeftovers(int count);
  Routine SendTrail(Handle<Item> item);
  Routine FireBonuses();
  void FireBonus(Item& bonus) const;
  Wait Skippable(float seconds) const;
  void BeginFinale(int movesLeft);
  void EnterWin();

  GameState gameStatus_ = GameState::Map;
  std::optional<LevelData> givenLevel_;
  int currentSubLevel_ = 1;
  BoostType activatedBoost_ = BoostType::None;
  bool noTip_ = false;
  RoutineHandle action_;  // The swap or the strike that begins a turn.
  RoutineHandle cascade_;
};

// Whether the scene plays the rush variant.
bool IsRush();

// The driver with its boards, touch reader and hint finder. It sets the state `Map` before its
// first frame. A board is centred on the screen and leaves 340 canvas pixels to either side.
LevelManager& BuildPlayField(SceneObject& parent, Camera& camera);

}  // namespace mirt::match3
