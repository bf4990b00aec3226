#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/audio/filter.h"
#include "engine/assets/data_file.h"

namespace mirt::bake {

// Frequencies spread evenly over a voice's length, with a glide from each to the next.
struct Sweep {
  std::vector<float> hertz;

  float At(float fraction) const;
};

struct SweptFilter {
  FilterKind kind;
  Sweep cutoff;
  float resonance;
};

struct Wobble {
  float rate = 0;
  float depth = 0;
};

struct Envelope {
  float attack = 0.004f;
  float hold = 0;
  float steepness = 4;  // of the fall through the rest of the voice; 0 is a straight line
};

// One sounding of a voice.
struct Strike {
  float seconds = 0;
  float semitones = 0;
  float gain = 1;
};

enum class Source { Sine, Triangle, Square, Saw, Noise, Bubble, Note };

struct Voice {
  Source source = Source::Sine;
  float seconds = 0;
  Sweep pitch;         // for a note, the pitches of its chord
  int instrument = 0;  // General MIDI program, from 0
  float start = 0;
  float gain = 1;
  Envelope envelope;
  Wobble vibrato;
  Wobble tremolo;
  Wobble crackle;
  Wobble fm;  // its rate is a multiple of the pitch
  float drive = 0;
  bool isReversed = false;
  std::vector<SweptFilter> filters;
  std::vector<Strike> strikes{{}};
};

struct Recipe {
  struct Echo {
    float delay;
    float feedback;
  };
  struct Reverb {
    float amount;
    float seconds;
  };

  float loudness = 0;  // LUFS
  std::optional<float> loopSeconds;
  std::optional<Echo> echo;
  std::optional<Reverb> reverb;
  std::vector<Voice> voices;
};

Recipe ReadRecipe(const DataNode& file);

}  // namespace mirt::bake
