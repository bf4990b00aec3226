/*
 * Builds the play field alone in an engine test and drives it with pointer events and simulated
 * frames. A test calls Start, which waits until the level can be played, then Play, which drags
 * and runs frames until input is accepted again, and then reads the board or the manager. Starting
 * from a sketch also records which piece began in which cell, and IsGone answers from that record.
 */
#pragma once

#include "core/scenes/stage.h"
#include "core/state/gb.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "match3/board/field_board.h"
#include "match3/boards.h"
#include "match3/play/level_manager.h"
#include "match3/rules/swap.h"
#include "support/engine_test.h"
#include "support/test_platform.h"

namespace mirt::match3 {

// The play field with no menus, played through the pointer.
class BoardTest : public EngineTest {
 protected:
  BoardTest() {
    GB = {};
    GB.triggerSync = false;
    // Nothing else moves the level on from its pre-play state here, so the handler below goes
    // straight to Playing.
    manager = Instantiate(BuildPlayField, SceneRoot(), BuildStage(SceneRoot()).camera);
    LevelManager::OnPrePlay.Connect(*manager,
                                    [this] { manager->SetGameStatus(GameState::Playing); });
    Step();
  }

  void Start(const LevelData& level) {
    manager->StartLevel(level);
    ASSERT_TRUE(RunUntil([this] { return manager->IsPlaying(); }));
  }
  // The fixed seed makes the random pieces the same in every run. Only this overload refreshes
  // first_, so IsGone means nothing new after a start from plain LevelData.
  void Start(const Sketch& sketch) {
    SeedRandom(1);
    Start(LevelOf(sketch));
    first_ = {Board().layout.Cols(), Board().layout.Rows()};
    for (Item* item : Board().GetItems()) first_[item->square->at] = item;
  }

  // Tests the condition before the first frame, so one that already holds costs no time. The limit
  // is in game time, not real time.
  bool RunUntil(const std::function<bool()>& condition, float seconds = 60) {
    for (const double end = GameTime() + seconds; !condition(); engine.RunFrame(frameSeconds)) {
      if (GameTime() > end) return false;
    }
    return true;
  }
  bool Reaches(GameState state) {
    return RunUntil([=, this] { return manager->GetGameStatus() == state; });
  }

  // Returns as soon as the finger has lifted.
  void Drag(Move move) {
    input::PointerDown(PixelOf(move.from));
    engine.RunFrame(frameSeconds);
    input::PointerMove(PixelOf(move.to));
    engine.RunFrame(frameSeconds);
    input::PointerUp(PixelOf(move.to));
    engine.RunFrame(frameSeconds);
  }
  void Tap(Coord at) { Drag({at, at}); }
  void Settle() {
    ASSERT_TRUE(RunUntil([this] { return !manager->DragBlocked(); })) << "stalled";
  }
  void Play(Move move) {
    Drag(move);
    Settle();
  }

  FieldBoard& Board() const { return *manager->Field(); }
  std::string LayersAt(Coord at) const { return SpellLayers(Board().GetSquare(at)->Layers()); }
  // Reads the first goal only, so a sketch should list the goal under test first.
  int GoalLeft() const { return manager->goals.TargetCounters[0].count; }
  // Whether the piece that the sketch put there has been destroyed.
  bool IsGone(Coord at) const { return !first_[at] || !first_[at]->IsInPlay(); }
  Vec2 PixelOf(Coord at) const {
    return WorldToScreen().Point(Board().Object().Position() + Board().PositionOf(at));
  }

  TestPlatform device;
  Handle<LevelManager> manager;
  float frameSeconds = 1.0f / kFramesPerSecond;

 private:
  // Cells that began without a piece hold an empty handle, which IsGone also reports as gone.
  Table<Handle<Item>> first_;
};

}  // namespace mirt::match3
