// The driver's states, from the map to the start of play.

#include "match3/play/level_manager.h"

#include <algorithm>
#include <utility>

#include "core/audio/sound.h"
#include "core/persistence/save.h"
#include "core/services/cross_promo.h"
#include "core/state/cs_progress.h"
#include "core/state/gb.h"
#include "core/state/remote_data.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "match3/board/field_board.h"
#include "match3/level/level_reader.h"
#include "match3/play/ai.h"
#include "match3/play/direction_hints.h"
#include "match3/play/input_handler.h"
#include "match3/play/progress.h"

namespace mirt::match3 {
namespace {

// World units between neighbouring boards: the third stands at x = 30.
constexpr float kBoardSpacing = 15;

// Wins promote at each multiple of the step, so a step of 3 gives wins 3, 6 and 9; a step of 0
// turns this off and must not reach the remainder. Losses promote just when their count equals the
// set number.
void PromoteAfter(LevelManager::From result) {
  if (result == LevelManager::From::Nowhere || !CrossPromo::Instance().IsRemoteDataReady()) return;
  const int winStep = GB.FREQUENCY_CROSS_PROMO_WIN;
  const bool isDue =
      result == LevelManager::From::Win
          ? GB.mRemoteData->isAtWinMatch3 && GB.winsMatch3 >= 1 && winStep != 0 &&
                GB.winsMatch3 % winStep == 0
          : GB.mRemoteData->isAtLostMatch3 && GB.lossesMatch3 == GB.FREQUENCY_CROSS_PROMO_LOSS;
  if (isDue) CrossPromo::Instance().ShowCrossPromoPopupNext();
}

// A repeat is drawn again only once, so the same level can still come twice running: with ten
// equally likely levels, one time in a hundred.
int DrawRushLevel() {
  const auto draw = [] {
    return RulesRandom().Int(CS::MATCH_3_LEVEL_RUSH_START, CS::MATCH_3_LEVEL_RUSH_END);
  };
  GB.levelMatchRush = draw();
  if (GB.levelMatchRush == GB.levelMatchRushLast) GB.levelMatchRush = draw();
  return GB.levelMatchRushLast = GB.levelMatchRush;
}

}  // namespace

LevelManager& BuildPlayField(SceneObject& parent, Camera& camera) {
  SceneObject& object = parent.AddChild("LevelManager");
  LevelManager& manager = object.Add<LevelManager>();
  manager.camera = camera;
  // `EnableMap` uses this and `ai` unchecked, so both are set before the first state is entered.
  manager.FieldsParent = object.AddChild("Fields");
  manager.ai = object.Add<AI>();
  object.Add<InputHandler>(manager);
  object.Add<DirectionHints>(manager);
  return manager;
}

bool IsRush() { return GB.modeGame == E_Mode::MatchRush; }

void LevelManager::OnAttach() { THIS = this; }

void LevelManager::OnStart() {
  // The rush plays a tune of its own, as its level starts at once.
  if (!IsRush()) PlayMusic(acMusic_Mirt_Menu);
  // If a level was started before this point, entering the map would destroy its boards.
  if (gameStatus_ == GameState::Map) SetGameStatus(GameState::Map);
}

FieldBoard* LevelManager::Field() const {
  // Sublevels count from 1, the list from 0.
  return fieldBoards.empty() ? nullptr : fieldBoards[currentSubLevel_ - 1].Get();
}

void LevelManager::SetGameStatus(GameState state) {
  using enum GameState;
  // Refused without a next board, and the old state stays.
  if (state == ChangeSubLevel && !HasNextBoard()) return;
  // Set before the entry action, because an action may set a further state itself, as
  // `PrepareGame` does at its end.
  gameStatus_ = state;
  switch (state) {
    case Map:
      return EnterMap();
    case PrepareGame:
      // The `using enum` hides the methods that share a state's name, so they need `this->`.
      return this->PrepareGame();
    case WaitForPopup:
      return void(StartRoutine(MoveCameraToBoard()));
    case Tutorial:
      return OnWaitForTutorial.Emit();
    case Playing:
      return ai->CheckPossibleCombines();
    case ChangeSubLevel:
      return this->ChangeSubLevel();
    case PreFailed:
    case BombFailed:
      return void(StartRoutine(OfferToContinue(state == BombFailed)));
    case GameOver:
      return EnterGameOver();
    case PreWinAnimations:
      return void(StartRoutine(this->PreWinAnimations()));
    case Win:
      return EnterWin();
    case RegenLevel:
    case Pause:
    case WaitAfterClose:
    case BlockedGame:
      return;
  }
}

void LevelManager::EnterMap() {
  // Taken and reset in one step, so that a result promotes once and not at each return to the map.
  PromoteAfter(std::exchange(from, From::Nowhere));
  if (IsRush()) return OnRushStart.Emit();
  EnableMap(true);
  OnMapState.Emit();
}

// Clears the last level in both directions, before the map shows and before new boards are built.
// Routines and the hint search stop first, as they work on pieces that are about to be destroyed.
void LevelManager::EnableMap(bool isShown) {
  StopRoutines();
  ai->Stop();
  FieldsParent->DestroyChildren();
  // At once, so that nothing on the old boards acts on the next level.
  for (SceneObject* child : FieldsParent->Children()) child->SetActive(false);
  // From here `Field` returns null until a board is built.
  fieldBoards.clear();
  currentSubLevel_ = 1;
  if (LevelsMap) LevelsMap->SetActive(isShown);
  if (Level) Level->SetActive(!isShown);
}

bool LevelManager::LoadLevel() {
  // A missing, zero or negative number opens level 1.
  return LoadLevel(std::max(UtilsMirt::LoadInt(kOpenLevelKey, 0), 1));
}

// A level handed to `StartLevel` takes the place of the numbered one and is used up, so the next
// start loads by number again. On failure the previous level data stays as it was.
bool LevelManager::LoadLevel(int level) {
  std::optional<LevelData> loaded =
      givenLevel_ ? std::exchange(givenLevel_, std::nullopt) : LoadingManager::LoadForPlay(level);
  if (!loaded) return false;
  levelLoaded = false;
  currentLevel = level;
  levelData = std::move(*loaded);
  goals.InitTargetObjects(levelData);
  return true;
}

void LevelManager::StartLevel(LevelData level) {
  givenLevel_ = std::move(level);
  SetGameStatus(GameState::PrepareGame);
}

void LevelManager::PrepareGame() {
  if (!(IsRush() ? LoadLevel(DrawRushLevel()) : LoadLevel())) {
    // Set directly, as entering the map in the rush would emit `OnRushStart` and ask for a level
    // just after one failed to load.
    gameStatus_ = GameState::Map;
    return EnableMap(true);
  }
  DisarmBoost();
  Score = stars = moveID = finishBonusCounter = 0;
  // An empty record keeps `AddScore` from storing this level's points as part of an old finale.
  finale = {};
  skipWin = tutorialTime = noTip_ = false;
  EnableMap(false);
  ResetCamera();
  OnEnterGame.Emit();

  GenerateLevel();
  levelLoaded = true;
  OnLevelLoaded.Emit();
  OnLevelLoadedFinal.Emit();
  SetGameStatus(GameState::WaitForPopup);
}

void LevelManager::GenerateLevel() {
  for (const FieldData& data : levelData.fields) {
    SceneObject& object = FieldsParent->AddChild("Field");
    // The count is read before the new board joins the list, so the first stands at 0 and the
    // second at 15.
    object.SetLocalPosition({kBoardSpacing * static_cast<float>(fieldBoards.size()), 0});
    fieldBoards.emplace_back(object.Add<FieldBoard>(data))->CreateField();
  }
  // The sublevel is 1 here, so the boosts go to the first board alone.
  SetPreBoosts();
}

bool LevelManager::HasNextBoard() const { return currentSubLevel_ < std::ssize(fieldBoards); }

void LevelManager::ChangeSubLevel() {
  noTip_ = false;
  // Stays in range because `SetGameStatus` has checked that a next board exists.
  ++currentSubLevel_;
  StartRoutine(MoveCameraToBoard());
}

void LevelManager::GameStart() {
  if (currentSubLevel_ == 1) return OnPrePlay.Emit();
  OnSublevelChanged.Emit();
  // A listener may have just set another state, which must not be replaced by play.
  if (gameStatus_ == GameState::ChangeSubLevel) SetGameStatus(GameState::Playing);
}

void LevelManager::AddScore(int points) {
  // After a skipped finale pieces may still be popping behind the result.
  if (gameStatus_ == GameState::Win || gameStatus_ == GameState::GameOver) return;
  Score += points;
  // Stars once earned are kept.
  stars = std::max(stars, levelData.StarsFor(Score));
  goals.OnScoreChanged(Score, stars);
  // During a finale each gain is stored at once, so that one cut short is settled with its latest
  // score.
  if (!finale.IsUnderWay()) return;
  finale.score = Score;
  finale.stars = stars;
  KeepFinale(finale);
}

}  // namespace mirt::match3
