#include "match3/tutorial/tutorial_manager.h"

#include "core/localization/terms.h"
#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/group.h"
#include "match3/board/field_board.h"
#include "match3/menus/frame.h"
#include "match3/play/ai.h"
#include "match3/play/level_manager.h"

namespace mirt::match3 {
namespace {

// Bonus pieces are taught no later than this.
constexpr int kLastLessonLevel = 20;

constexpr float kDim = 0.85f;
constexpr float kShowSeconds = 0.75f;
constexpr float kHideSeconds = 0.4f;
constexpr float kSweepSeconds = 1;
// The fingertip is off the piece's centre, so as not to hide it.
constexpr Vec2 kHandOffset{0.12f, -0.16f};

LevelManager& Driver() { return *LevelManager::THIS; }

bool IsIn(GameState state) { return Driver().GetGameStatus() == state; }

}  // namespace

void TutorialManager::OnCreate() {
  LevelManager::OnWaitForTutorial.Connect(*this, &TutorialManager::Check);
  LevelManager::OnStartPlay.Connect(*this, &TutorialManager::DisableTutorial);
  LevelManager::OnTurnEnd.Connect(*this, [this] { ++turns_; });
  LevelManager::OnEnterGame.Connect(*this, [this] {
    DisableTutorial();
    StopRoutines();
    checkStarted_ = false;
  });
}

void TutorialManager::Check() {
  if (std::exchange(checkStarted_, true)) return;
  const std::string combine = ScriptLocalization::Combine_this_way();
  const bool teachesBonuses = Driver().currentLevel <= kLastLessonLevel;
  switch (Driver().levelData.selectedTutorial) {
    case Lesson::None:
      Driver().SetGameStatus(GameState::Playing);
      break;
    case Lesson::Match:
      StartRoutine(GiveLesson(ItemsTypes::NONE, Translate("match3_lesson_match")));
      break;
    case Lesson::TimeBomb:
      StartRoutine(
          GiveLesson(ItemsTypes::NONE, ScriptLocalization::aTime_bomb_must_be_destroyed()));
      break;
    case Lesson::Striped:
      if (teachesBonuses) StartRoutine(GiveLesson(ItemsTypes::HORIZONTAL_STRIPED, combine));
      break;
    case Lesson::Package:
      if (teachesBonuses) StartRoutine(GiveLesson(ItemsTypes::PACKAGE, combine));
      break;
  }
}

// Looks again after every turn, until the board has a move that makes that kind of piece.
Routine TutorialManager::GiveLesson(ItemsTypes kind, std::string instruction) {
  while (true) {
    co_await While([] { return IsIn(GameState::ChangeSubLevel); });
    // The turn may have won or lost the level, or the player may be into the next one.
    if ((IsIn(GameState::Tutorial) || IsIn(GameState::Playing)) && !Driver().DragBlocked()) {
      if (Items items = Driver().ai->IsItemPredicted(kind); !items.empty()) {
        ShowItems(std::move(items), std::move(instruction));
        co_return;
      }
    }
    co_await Until([this, turn = turns_] { return turns_ != turn; });
  }
}

void TutorialManager::ShowItems(Items items, std::string instruction) {
  items_ = std::move(items);
  if (Driver().levelData.selectedTutorial == Lesson::TimeBomb) {
    std::ranges::copy(Driver().Field()->GetItemsOfType(ItemsTypes::TimeBomb),
                      std::back_inserter(items_));
  }
  for (Item* item : items_) {
    item->tutorialItem = true;
    item->SetLifted(true);
  }
  AI& ai = *Driver().ai;
  ai.Stop();  // Or it might go on to hint at another move.
  // The move is the same swap whichever of its two pieces is dragged.
  for (Item* usable : {ai.tipItem.Get(), ai.partnerItem.Get()}) {
    if (usable) usable->tutorialUsableItem = true;
  }
  Driver().tutorialTime = true;
  sweeping_ = StartRoutine(SweepHand(ai.tipItem, ai.vDirection));
  if (IsIn(GameState::Playing)) Driver().SetGameStatus(GameState::Tutorial);

  Show(std::move(instruction), *ai.tipItem);
}

void TutorialManager::Show(std::string instruction, const Item& tipItem) {
  // The guide keeps to the other side of the board, so as not to cover the move.
  const bool isMoveOnLeft =
      tipItem.Object().Position().x < tipItem.Field().Object().Position().x - 1;
  const Vec2 place = guide->LocalPosition();
  guide->SetLocalPosition({std::copysign(place.x, isMoveOnLeft ? 1.0f : -1.0f), place.y});

  text->SetText(std::move(instruction));
  cgBg->Object().SetActive(true);
  cgMain->Object().SetActive(true);
  cgBg->alpha = 0;
  cgMain->alpha = 1;
  tween::Fade(*cgBg, kDim, kShowSeconds);
  PopIn(*text->Object().Parent());
}

Routine TutorialManager::SweepHand(Handle<Item> tipItem, Vec2 direction) {
  for (float time = 0; tipItem; time += FrameSeconds()) {
    const float along = std::fmod(time, kSweepSeconds) / kSweepSeconds;
    hand->SetPosition(tipItem->Object().Position() + kHandOffset + direction * along);
    co_await NextFrame();
  }
}

void TutorialManager::DisableTutorial() {
  if (!items_.empty()) {
    sweeping_.Stop();
    for (Item* item : std::exchange(items_, {})) {
      if (!item) continue;
      item->tutorialItem = item->tutorialUsableItem = false;
      item->SetLifted(false);
    }
    for (ui::Group* layer : {cgBg.Get(), cgMain.Get()}) {
      tween::Cancel(layer->Object());
      tween::Fade(*layer, 0, kHideSeconds).Then(*layer, [layer] {
        layer->Object().SetActive(false);
      });
    }
  }
  if (IsIn(GameState::Tutorial)) Driver().SetGameStatus(GameState::Playing);
}

}  // namespace mirt::match3
