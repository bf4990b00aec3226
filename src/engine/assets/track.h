#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/ease.h"
#include "engine/base/math.h"

namespace mirt {

struct DataNode;

// A value over time: keys joined by curves, with a sine on top. `T` is float, Vec2 or Color.
template <class T>
class Track {
 public:
  // Reads the line's words from `firstWord` on: keys ("0.2:1,0.9:out-back") within `duration`, or
  // "wave AMPLITUDE [CYCLES] [PHASE]", which swings around `rest`. Throws `DataError`.
  static Track Read(const DataNode& line, std::size_t firstWord, float duration, T rest);

  // Before the first key and after the last the value stands still.
  T Sample(float seconds) const;

  // Makes it last `factor` times as long.
  void Stretch(float factor);
  // Multiplies every value, as a change of units or direction does.
  void Multiply(T factor);

 private:
  struct Key {
    float seconds;
    T value;
    Ease curve = Ease::InOutSine;  // Leads to this key.
  };

  Track() = default;
  T SampleKeys(float seconds) const;

  std::vector<Key> keys_;
  T amplitude_{};
  float cyclesPerSecond_ = 0;
  float phase_ = 0;
};

extern template class Track<float>;
extern template class Track<Vec2>;
extern template class Track<Color>;

}  // namespace mirt
