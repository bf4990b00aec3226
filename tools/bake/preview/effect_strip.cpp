/*
 * Plays each effect once in a simulation, keeps the particles of every step, and draws a choice of
 * the steps as a strip of frames. The recordings come first, because a row's height follows from
 * the bounds of the frames drawn and the board needs its full height when it is made. Measuring
 * and drawing must choose the same frames, so both go through StepOfFrame with the same count.
 */
#include <algorithm>

#include <fmt/core.h>

#include "bake/preview/board.h"
#include "bake/preview/preview.h"
#include "engine/assets/data_file.h"
#include "engine/assets/effect_simulation.h"
#include "engine/base/random.h"

namespace mirt::bake {
namespace {

constexpr int kColumns = 8;
constexpr int kStepsPerSecond = 60;
constexpr int kMostSteps = 3 * kStepsPerSecond;
constexpr float kMaxCellHeight = 260;
constexpr float kMaxPictureSide = 256;
constexpr Vec2 kTrailVelocity{500, 0};

using Looks = std::vector<ParticleLook>;

struct Recording {
  std::string name;
  EffectData effect;
  std::vector<std::vector<Picture>> pictures;  // Of each emitter.
  // The first entry holds the looks after one step, not those at time zero.
  std::vector<Looks> steps;

  const Picture& PictureOf(const ParticleLook& look) const {
    return pictures[look.emitter][look.sprite];
  }
};

Picture LoadPicture(const Path& art, Sprite sprite) {
  const Path file = art / fmt::format("{}.svg", sprite.name);
  const SvgHeader header = SvgHeader::Read(file);
  const Vec2 size = header.viewBox.Size();
  // Large art is reduced and small art stays as it is: a longest side of 512 gives 0.5, one of 100
  // gives 1.
  return DrawPicture(file, header, std::min(1.0f, kMaxPictureSide / std::max(size.x, size.y)));
}

Recording Record(const Path& file) {
  Recording recording{file.stem().string(), EffectData::Read(DataNode::Load(file))};
  const Path art = ArtFolderFor(file);
  bool isTrail = false;
  for (const EmitterData& emitter : recording.effect.emitters) {
    auto& pictures = recording.pictures.emplace_back();
    for (const Sprite sprite : emitter.sprites) pictures.push_back(LoadPicture(art, sprite));
    isTrail |= emitter.perPixel > 0;
  }

  Random random;
  EffectSimulation simulation(recording.effect, random);
  simulation.Play();
  Affine place;
  // An effect that ends early leaves fewer steps, and the frames then spread over those.
  for (int step = 0; step < kMostSteps && simulation.IsPlaying(); ++step) {
    if (isTrail) place.origin += kTrailVelocity / float{kStepsPerSecond};
    simulation.Advance(1.0f / kStepsPerSecond, place);
    simulation.CollectLooks(place, recording.steps.emplace_back());
  }
  return recording;
}

// Closer together at the start, where most happens.
int StepOfFrame(const Recording& recording, int frame, int frames) {
  // The fraction stays below 1, which keeps the step inside the recording. With 8 frames and 180
  // steps, frame 0 shows step 5 and frame 7 shows step 149.
  const float progress = std::pow((frame + 1.0f) / (frames + 1), 1.6f);
  return FloorToInt(progress * static_cast<float>(recording.steps.size()));
}

Box BoundsOf(const Recording& recording, int frames) {
  Box bounds = Box::Around({}, {20, 20});
  for (int frame = 0; frame < frames; ++frame) {
    for (const ParticleLook& look : recording.steps[StepOfFrame(recording, frame, frames)]) {
      const Picture& picture = recording.PictureOf(look);
      // The look is placed by the full box, but the bitmap covers just `box`.
      bounds = Union(bounds, look.PlaceFor(picture.fullBox).Bounds(picture.box));
    }
  }
  return bounds;
}

Vec2 CellSize(const Box& bounds) {
  const Vec2 room{(Board::kWidth - Board::kGap) / kColumns - Board::kGap / 2, kMaxCellHeight};
  // A cell has 232.5 x 260 pixels of room, so bounds of 465x200 are drawn at 0.5, as 232.5x100.
  const Vec2 fit = room / bounds.Size();
  return bounds.Size() * std::min(fit.x, fit.y);
}

float RowHeight(const Box& bounds) { return CellSize(bounds).y + Board::kLineHeight + 4; }

void DrawRows(Board& board, const Recording& recording, int rows, float top) {
  const int frames = rows * kColumns;
  const Box bounds = BoundsOf(recording, frames);
  const Vec2 pitch{(Board::kWidth - Board::kGap) / kColumns, RowHeight(bounds)};
  for (int frame = 0; frame < frames; ++frame) {
    const Vec2 corner = Vec2{Board::kGap, top} + pitch * Vec2(frame % kColumns, frame / kColumns);
    const Affine transform = board.Frame({corner, corner + CellSize(bounds)}, bounds);
    const int step = StepOfFrame(recording, frame, frames);
    for (const ParticleLook& look : recording.steps[step]) {
      const Picture& picture = recording.PictureOf(look);
      board.Draw(picture, transform * look.PlaceFor(picture.fullBox), look.color,
                 recording.effect.emitters[look.emitter].isAdditive);
    }
    board.Cross(transform.origin);
    std::string label = fmt::format("{:.2f}", static_cast<float>(step) / kStepsPerSecond);
    if (frame == 0) label += "  " + recording.name;
    if (frame == 1) label += fmt::format("  {:.0f} x {:.0f} px", bounds.Size().x, bounds.Size().y);
    board.Label(label, corner + Vec2{0, CellSize(bounds).y});
  }
}

}  // namespace

void DrawEffectStrip(std::span<const Path> files, const Path& output) {
  // An effect on its own gets 16 frames, several get 8 each.
  const int rows = files.size() == 1 ? 2 : 1;
  std::vector<Recording> recordings;
  // Holds one entry more than there are files: the last is the height of the board.
  std::vector<float> tops{Board::kGap};
  for (const Path& file : files) {
    recordings.push_back(Record(file));
    tops.push_back(tops.back() + rows * RowHeight(BoundsOf(recordings.back(), rows * kColumns)));
  }
  Board board(tops.back());
  for (std::size_t i = 0; i < files.size(); ++i) DrawRows(board, recordings[i], rows, tops[i]);
  board.Save(output);
}

}  // namespace mirt::bake
