/*
 * Reads an animated value from the words of a line and samples it at any time. A track is a list
 * of keys in order of time with a wave added on top; a track read as a wave has its rest value as
 * the only key, and one read from keys has a wave of 0 cycles, which `Sample` skips. `Stretch` and
 * `Multiply` adapt a track once it has been read, changing keys and wave together.
 */
#include "engine/assets/track.h"

#include <algorithm>
#include <type_traits>

#include <fmt/core.h>

#include "engine/assets/data_file.h"

namespace mirt {
namespace {

template <class T>
T ReadValue(const DataNode& line, std::string_view text) {
  if constexpr (std::is_same_v<T, Color>) {
    const auto color = Color::Parse(text);
    if (!color) line.Fail(fmt::format("\"{}\" is not a colour", text));
    return *color;
  } else if constexpr (std::is_same_v<T, Vec2>) {
    const auto numbers = Split(text, ",");
    if (numbers.size() > 2) line.Fail(fmt::format("\"{}\" is not x,y", text));
    // A lone number is both front and back, so "2" means {2, 2}, while "1,-3" means {1, -3}.
    return {line.ToNumber(numbers.front()), line.ToNumber(numbers.back())};
  } else {
    return line.ToNumber(text);
  }
}

Ease ReadCurve(const DataNode& line, std::string_view name) {
  const auto curve = ParseEase(name);
  if (!curve) line.Fail(fmt::format("\"{}\" is not a curve", name));
  return *curve;
}

}  // namespace

template <class T>
Track<T> Track<T>::Read(const DataNode& line, std::size_t firstWord, float duration, T rest) {
  Track track;
  if (line.Word(firstWord) == "wave") {
    // Counts the word "wave" itself. In a clip of 4 seconds, "wave 10 2 0.25" has an amplitude of
    // 10, half a cycle per second and a start a quarter of the way through a cycle, at the peak.
    const std::size_t count = line.words.size() - firstWord;
    if (std::is_same_v<T, Color>) line.Fail("a colour cannot be a wave");
    if (duration <= 0) line.Fail("a wave needs a clip that lasts");
    if (count > 4) line.Fail("a wave has an amplitude, cycles and a phase, and no more");
    track.keys_.push_back({0, rest});
    track.amplitude_ = ReadValue<T>(line, line.Word(firstWord + 1));
    track.cyclesPerSecond_ = (count > 2 ? line.Number(firstWord + 2) : 1) / duration;
    track.phase_ = count > 3 ? line.Number(firstWord + 3) : 0;
    return track;
  }
  for (std::size_t i = firstWord; i < line.words.size(); ++i) {
    const std::string& word = line.words[i];
    const auto fields = Split(word, ":");
    if (fields.size() < 2 || fields.size() > 3) {
      line.Fail(fmt::format("\"{}\" is not seconds:value or seconds:value:curve", word));
    }
    Key key{line.ToNumber(fields[0]), ReadValue<T>(line, fields[1])};
    if (fields.size() == 3) key.curve = ReadCurve(line, fields[2]);
    // Equal times pass, which lets two keys at the same second make a sudden jump. The first key
    // may not be before 0.
    if (key.seconds < (track.keys_.empty() ? 0 : track.keys_.back().seconds)) {
      line.Fail(fmt::format("the key \"{}\" is out of order", word));
    }
    if (key.seconds > duration) line.Fail(fmt::format("the key \"{}\" is past the end", word));
    track.keys_.push_back(key);
  }
  return track;
}

template <class T>
T Track<T>::Sample(float seconds) const {
  const T keyed = SampleKeys(seconds);
  if (cyclesPerSecond_ == 0) return keyed;
  return keyed + amplitude_ * std::sin(2 * kPi * (seconds * cyclesPerSecond_ + phase_));
}

// Holds the first value before the first key and the last value after the last one. There must be
// at least one key.
template <class T>
T Track<T>::SampleKeys(float seconds) const {
  // The first key later than `seconds`. The key before it is not later, so the two times differ
  // and the division below is never by 0. Of keys at the same time, the last one counts.
  const auto to = std::ranges::upper_bound(keys_, seconds, {}, &Key::seconds);
  if (to == keys_.begin()) return to->value;
  const Key& from = to[-1];
  if (to == keys_.end()) return from.value;
  const float progress = (seconds - from.seconds) / (to->seconds - from.seconds);
  // The curve belongs to the key that it leads to. Between keys at 1 and 3, a time of 1.5 gives a
  // progress of 0.25 for it to bend.
  return Lerp(from.value, to->value, Eased(to->curve, progress));
}

template <class T>
void Track<T>::Stretch(float factor) {
  for (Key& key : keys_) key.seconds *= factor;
  // Keeps the number of cycles in the clip: at twice the length, 2 cycles per second become 1. The
  // phase is a part of a cycle, so it stays.
  cyclesPerSecond_ /= factor;
}

template <class T>
void Track<T>::Multiply(T factor) {
  for (Key& key : keys_) key.value = key.value * factor;
  // The wave is scaled along with the keys that it is added to, so a factor of -1 mirrors the
  // whole motion.
  amplitude_ = amplitude_ * factor;
}

// The template bodies are only in this file, so a track of another type needs its own line here to
// link.
template class Track<float>;
template class Track<Vec2>;
template class Track<Color>;

}  // namespace mirt
