#include <algorithm>

#include "core/state/gb.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "match3/board/field_board.h"
#include "match3/play/level_manager.h"

namespace mirt::match3 {
namespace {

constexpr float kStartHalfHeight = 4;
constexpr float kSmallestHalfHeight = 3;
// The first board slides in from the side.
constexpr Vec2 kStartOffset{-11, 0};
constexpr float kPanSpeed = 10;
constexpr float kZoomRate = 5;
constexpr float kSettleSeconds = 0.5f;
// Units around the board, for the rim, the exits and the spawners.
constexpr float kMargin = 0.4f;
constexpr float kSpawnerMargin = 1;
// Canvas pixels to either side, for the HUD.
constexpr float kPanelWidth = 340;

// How much closer than its plain fit a board is shown.
float CloserBy(int rows, int cols) {
  if (rows < 5 || rows > 9) return 0.1f;
  if (rows == 8) return cols > 9 ? 0.3f : (cols == 9 ? 0.2f : 0);
  return cols < std::min(rows + 2, 10) ? 0.1f : 0.3f;
}

float FittedHalfHeight(const Layout& layout) {
  const Vec2 half = Vec2(layout.Cols(), layout.Rows()) * 0.5f;
  const float forWidth = half.x * ScreenSize().y / ScreenSize().x + 2;
  return std::max({half.y + 0.5f, forWidth, kSmallestHalfHeight}) -
         CloserBy(layout.Rows(), layout.Cols());
}

// Farther out where the board would otherwise reach under the HUD or off the screen.
float HalfHeightFor(const FieldBoard& board) {
  Vec2 margin{kMargin / 2, kMargin};
  for (const Square* square : board.GetSquares()) {
    if (square->Spawner)
      (square->Record().direction.row != 0 ? margin.y : margin.x) = kSpawnerMargin;
  }
  const Vec2 half = Vec2(board.layout.Cols(), board.layout.Rows()) * 0.5f + margin;
  const Vec2 canvas = CanvasSize();
  return std::max(
      {half.y, half.x * canvas.y / (canvas.x - 2 * kPanelWidth), FittedHalfHeight(board.layout)});
}

}  // namespace

void LevelManager::ResetCamera() {
  camera->halfHeight = kStartHalfHeight;
  camera->Object().SetPosition(FieldsParent->Position() + kStartOffset);
}

Routine LevelManager::MoveCameraToBoard() {
  // A zoom puts back the size that it found.
  co_await While([] { return GB.isCameraZooming; });
  SceneObject& eye = camera->Object();
  const Vec2 target = Field()->Object().Position();
  const float halfHeight = HalfHeightFor(*Field());
  const Vec2 start = eye.Position();
  const float seconds = Distance(start, target) / kPanSpeed;
  for (float time = 0; time < seconds; time += FrameSeconds()) {
    eye.SetPosition(Lerp(start, target, time / seconds));
    camera->halfHeight = Lerp(camera->halfHeight, halfHeight, Clamp01(kZoomRate * FrameSeconds()));
    co_await NextFrame();
  }
  eye.SetPosition(target);
  camera->halfHeight = halfHeight;
  co_await Seconds(kSettleSeconds);
  GameStart();
}

}  // namespace mirt::match3
