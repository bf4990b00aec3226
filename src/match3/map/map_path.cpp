#include "match3/map/map_path.h"

namespace mirt::match3 {
namespace {

constexpr float kStep = 44;
constexpr float kFirstHeight = 190;
constexpr float kBendHeight = 960;  // To one side, to the other, and back.
constexpr float kSwing = 360;
constexpr float kSwingChange = 55;
constexpr float kSwingChangeRate = 0.37f;  // No simple ratio, so that no two bends are alike.

Vec2 PathAt(float height) {
  const float phase = 2 * kPi * (height - kFirstHeight) / kBendHeight - 0.7f;
  return {(kSwing + kSwingChange * std::sin(phase * kSwingChangeRate)) * std::sin(phase), height};
}

}  // namespace

std::vector<Vec2> MapPath(int levels) {
  std::vector<Vec2> path{PathAt(kFirstHeight)};
  for (float height = kFirstHeight; std::ssize(path) <= levels * kStepsALevel; height += 0.5f) {
    const Vec2 point = PathAt(height);
    if (Distance(point, path.back()) >= kStep) path.push_back(point);
  }
  return path;
}

}  // namespace mirt::match3
