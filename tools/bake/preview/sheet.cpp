/*
 * Lays out pictures and resting rigs on one board. Load finds the sources, CommonZoom picks a zoom
 * from their total area, Rasterise draws them and sets their bounds, and LayOut turns the bounds
 * into cells and the board's height. The order matters, because the later steps read fields of the
 * subjects that the earlier ones fill in.
 */
#include <algorithm>
#include <optional>

#include <fmt/core.h>

#include "bake/art/rig_source.h"
#include "bake/preview/board.h"
#include "bake/preview/preview.h"

namespace mirt::bake {
namespace {

// Subjects share one zoom, so that their sizes compare, unless that makes one too large.
constexpr float kAreaToFill = 1'300'000;
constexpr float kMinZoom = 0.75f;
constexpr float kMaxZoom = 3;
// This is 941 wide, so that two of the widest subjects and their gaps fit in a row.
constexpr Vec2 kMaxCell{(Board::kWidth - 3 * Board::kGap) / 2 - 1, 640};
constexpr float kLetterWidth = 8;
constexpr Color kNoteColor = Color::Rgb(0x9fd4f2);

struct Subject {
  Path file;
  SvgHeader header;
  std::optional<RigData> rig;
  std::vector<Picture> pictures;
  float zoom = 1;
  // In the units of the source, while `cell` is in pixels of the board.
  Box bounds;
  Box cell;
};

// Either extension may be given: a rig file beside the picture decides how the subject is drawn.
Subject Load(Path file) {
  file.replace_extension(".svg");
  const Path rigFile = Path(file).replace_extension(".rig");
  if (!exists(rigFile)) return {file, SvgHeader::Read(file)};
  RigSource source = RigSource::Load(rigFile);
  return {file, std::move(source.header), std::move(source.data)};
}

std::vector<Subject> LoadAll(std::span<const Path> inputs) {
  std::vector<Subject> subjects;
  for (const Path& input : inputs) {
    if (!is_directory(input)) subjects.push_back(Load(input));
    for (const Path& file : FilesBelow(input)) {
      // Shared art is left out of folders, but loads when it is named itself.
      if (file.extension() == ".svg" && !IsShared(file)) subjects.push_back(Load(file));
    }
  }
  if (subjects.empty()) throw DataError(inputs.front().string() + ": has no pictures");
  return subjects;
}

float CommonZoom(const std::vector<Subject>& subjects) {
  float area = 0;
  for (const Subject& subject : subjects) {
    const Vec2 size = subject.header.viewBox.Size();
    // One subject counts for at most 470.5 x 320, so a huge one does not shrink the rest. Four of
    // 200x200 add up to 160,000, which gives the root of 8.125, about 2.85.
    area += std::min(size.x, kMaxCell.x / 2) * std::min(size.y, kMaxCell.y / 2);
  }
  return Clamp(std::sqrt(kAreaToFill / area), kMinZoom, kMaxZoom);
}

void Rasterise(Subject& subject, float zoom) {
  const Vec2 fit = kMaxCell / subject.header.viewBox.Size();
  // This may fall below kMinZoom: a view box 1882 wide is drawn at 0.5 or less.
  subject.zoom = std::min({zoom, fit.x, fit.y});
  if (subject.rig) {
    subject.pictures = DrawParts(subject.file, subject.header, subject.zoom);
    subject.bounds = PoseBounds(*subject.rig, subject.pictures, Pose(*subject.rig));
  } else {
    subject.pictures = {DrawPicture(subject.file, subject.header, subject.zoom)};
    subject.bounds = subject.pictures.front().fullBox;
  }
}

std::string SizeNote(const Subject& subject) {
  const Vec2 size = subject.bounds.Size();
  return fmt::format("{:.0f}x{:.0f} at {:.2g}", size.x, size.y, subject.zoom);
}

// Fills rows from the left, and gives the height of them all.
float LayOut(std::vector<Subject>& subjects) {
  Vec2 next{Board::kGap, Board::kGap};
  float bottom = 0;
  for (Subject& subject : subjects) {
    const Vec2 size = subject.bounds.Size() * subject.zoom;
    // Captions can be wider than the picture, so the longer of the two reserves its room as well.
    const auto letters = std::max(subject.file.stem().string().size(), SizeNote(subject).size());
    const float width = std::max(size.x, letters * kLetterWidth) + Board::kGap;
    if (next.x + width > Board::kWidth) next = {Board::kGap, bottom};
    subject.cell = {next, next + size};
    // Whole steps keep the corners of the cells on whole pixels.
    next.x += std::floor(width);
    bottom = std::max(bottom, std::ceil(subject.cell.max.y) + 2 * Board::kLineHeight + Board::kGap);
  }
  return bottom;
}

}  // namespace

void DrawSheet(std::span<const Path> inputs, const Path& output) {
  std::vector<Subject> subjects = LoadAll(inputs);
  const float zoom = CommonZoom(subjects);
  for (Subject& subject : subjects) Rasterise(subject, zoom);

  Board board(LayOut(subjects));
  for (const Subject& subject : subjects) {
    const Affine transform = board.Frame(subject.cell, subject.bounds);
    if (subject.rig) {
      board.Draw(*subject.rig, subject.pictures, Pose(*subject.rig), transform);
    } else {
      board.Draw(subject.pictures.front(), transform);
    }
    const Vec2 below = subject.cell.At({0, 1});
    board.Label(subject.file.stem(), below);
    board.Label(SizeNote(subject), below + Vec2{0, Board::kLineHeight}, kNoteColor);
  }
  board.Save(output);
}

}  // namespace mirt::bake
