#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "bake/audio/samples.h"
#include "bake/audio/workshop.h"

// The General MIDI instruments, played by FluidSynth.
namespace mirt::bake {

using Stereo = std::array<Samples, 2>;
using Chord = std::vector<int>;  // MIDI keys

enum class Room { Dry, Hall };

int KeyOf(float hertz);

Stereo PlayMidi(std::string_view file, Room room, const Workshop& workshop);

// Each chord by itself, cut to the given length.
std::vector<Samples> PlayChords(int instrument, const std::vector<Chord>& chords, float seconds,
                                const Workshop& workshop);

}  // namespace mirt::bake
