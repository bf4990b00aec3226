/*
 * Draws one clip of a rig, or all of them, as frames spread evenly over each duration. One box
 * around the resting pose and every frame sets the scale for the whole strip, so the poses are
 * solved once to measure and again to draw. Clips follow one another on the grid, and each fills
 * whole rows.
 */
#include <algorithm>

#include <fmt/core.h>

#include "bake/art/rig_source.h"
#include "bake/preview/board.h"
#include "bake/preview/preview.h"

namespace mirt::bake {
namespace {

struct Grid {
  int columns;
  int rows;
  float maxCellHeight;

  int Frames() const { return columns * rows; }
};

constexpr Grid kOneClip{5, 3, 420};
constexpr Grid kEachOfAll{9, 1, 260};
constexpr float kMaxPartSide = 1000;
constexpr Color kEventColor = Color::Rgb(0xffe14d);
// Below each frame: its time, and the events that it passes.
constexpr float kCaptionHeight = 2 * Board::kLineHeight + 4;

// The pointers lead into `rig`, which has to outlive them.
std::vector<const RigClip*> ChooseClips(const Path& file, const RigData& rig,
                                        std::string_view name) {
  std::vector<const RigClip*> clips;
  for (const RigClip& clip : rig.clips) {
    if (name == "all" || clip.name == name) clips.push_back(&clip);
  }
  if (clips.empty()) throw DataError(fmt::format("{}: has no clip \"{}\"", file.string(), name));
  return clips;
}

float FrameTime(const RigClip& clip, const Grid& grid, int frame) {
  // The first frame is at 0 and the last at the full duration: with 15 frames over 1.4 seconds,
  // frame 1 is at 0.1.
  return clip.duration * (static_cast<float>(frame) / static_cast<float>(grid.Frames() - 1));
}

Pose PoseAt(const RigData& rig, const RigClip& clip, float seconds) {
  Pose pose(rig);
  pose.Sample(clip, seconds);
  pose.Solve();
  return pose;
}

std::string EventsBetween(const RigClip& clip, float after, float until) {
  std::string text;
  for (const auto& [name, seconds] : clip.events) {
    // An event at the very time of a frame belongs to that frame and not to the next.
    if (seconds > after && seconds <= until) text += fmt::format("{} {:g}  ", name, seconds);
  }
  return text;
}

}  // namespace

void DrawStrip(const Path& rigFile, std::string_view clipName, const Path& output) {
  const RigSource source = RigSource::Load(Path(rigFile).replace_extension(".rig"));
  const RigData& rig = source.data;
  const auto clips = ChooseClips(rigFile, rig, clipName);
  const Grid grid = clipName == "all" ? kEachOfAll : kOneClip;
  const Vec2 size = source.header.viewBox.Size();
  // The art is enlarged up to twice: a longest side of 400 gives 2, one of 800 gives 1.25.
  const auto parts = DrawParts(source.picture, source.header,
                               std::min(2.0f, kMaxPartSide / std::max(size.x, size.y)));

  Box bounds = PoseBounds(rig, parts, Pose(rig));
  for (const RigClip* clip : clips) {
    for (int frame = 0; frame < grid.Frames(); ++frame) {
      const Pose pose = PoseAt(rig, *clip, FrameTime(*clip, grid, frame));
      bounds = Union(bounds, PoseBounds(rig, parts, pose));
    }
  }
  const float pitch = (Board::kWidth - Board::kGap) / grid.columns;
  const Vec2 fit = Vec2{pitch - Board::kGap / 2, grid.maxCellHeight} / bounds.Size();
  const Vec2 cellSize = bounds.Size() * std::min(fit.x, fit.y);
  const Vec2 step{pitch, cellSize.y + kCaptionHeight};

  Board board(Board::kGap + step.y * grid.rows * clips.size());
  // Runs on from clip to clip. With 9 columns, the second clip starts at slot 9, which is column 0
  // of row 1.
  int slot = 0;
  for (const RigClip* clip : clips) {
    for (int frame = 0; frame < grid.Frames(); ++frame, ++slot) {
      const int row = slot / grid.columns;
      const Vec2 corner = Board::kGap + step * Vec2(slot % grid.columns, row);
      const float seconds = FrameTime(*clip, grid, frame);
      const Affine transform = board.Frame({corner, corner + cellSize}, bounds);
      board.Draw(rig, parts, PoseAt(rig, *clip, seconds), transform);
      board.Cross(transform.origin);
      const Vec2 below = corner + Vec2{0, cellSize.y};
      board.Label(fmt::format("{} {:.2f}", clip->name, seconds), below);
      // For frame 0 the earlier time is below zero, so an event at 0 still shows.
      board.Label(EventsBetween(*clip, FrameTime(*clip, grid, frame - 1), seconds),
                  below + Vec2{0, Board::kLineHeight}, kEventColor);
    }
  }
  board.Save(output);
}

}  // namespace mirt::bake
