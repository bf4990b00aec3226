/*
 * Renders notes by writing a MIDI file, running FluidSynth on it and reading back raw floats.
 * `PlayChords` puts its chords into one track, so that one run serves them all, and cuts the
 * result at fixed times. Those times rely on a tick of one millisecond, which `EmptyMidiFile` sets
 * up.
 */
#include "bake/audio/instrument_bank.h"

#include <cmath>
#include <cstring>
#include <string>

#include "bake/audio/midi.h"
#include "bake/folder.h"
#include "engine/base/math.h"

namespace mirt::bake {
namespace {

constexpr char kSoundFont[] = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";

constexpr char kSettings[] =
    "set synth.reverb.room-size 0.6\n"
    "set synth.reverb.damp 0.4\n"
    "set synth.reverb.width 0.9\n"
    "set synth.reverb.level 0.7\n";

constexpr int kNoteOff = 0x80;
constexpr int kNoteOn = 0x90;
constexpr int kControl = 0xb0;
constexpr int kProgram = 0xc0;
constexpr int kAllSoundOff = 120;
constexpr int kVelocity = 96;
constexpr int kGapMilliseconds = 100;

}  // namespace

// Twelve keys to the octave around A4, key 69: 261.6 Hz gives 60. Pitches beyond the MIDI range
// take the nearest end.
int KeyOf(float hertz) { return Clamp(RoundToInt(69 + 12 * std::log2(hertz / 440)), 0, 127); }

Stereo PlayMidi(std::string_view file, Room room, const Workshop& workshop) {
  const std::string midi = workshop.Path("played.mid");
  const std::string raw = workshop.Path("played.raw");
  // Naming a settings file also keeps the user's own from being read.
  const std::string settings = workshop.Path("settings.txt");
  StoreBytes(midi, file);
  StoreBytes(settings, kSettings);
  workshop.Run({"fluidsynth", "-niq", "-f", settings, "--gain=1", "--chorus=0",
                room == Room::Hall ? "--reverb=1" : "--reverb=0",
                "--sample-rate=" + std::to_string(kSampleRate), "-o",
                "synth.dynamic-sample-loading=1", "--audio-file-type=raw",
                "--audio-file-format=float", "--fast-render=" + raw, kSoundFont, midi});

  const std::string bytes = LoadBytes(raw);
  Stereo stereo;
  float frame[2];
  // Left and right alternate. An incomplete frame at the end is dropped.
  for (std::size_t i = 0; i + sizeof frame <= bytes.size(); i += sizeof frame) {
    std::memcpy(frame, &bytes[i], sizeof frame);
    stereo[0].push_back(frame[0]);
    stereo[1].push_back(frame[1]);
  }
  return stereo;
}

std::vector<Samples> PlayChords(int instrument, const std::vector<Chord>& chords, float seconds,
                                const Workshop& workshop) {
  // Rounded up, so that the stretch cut out below does not outlast the notes.
  const int held = CeilToInt(seconds * 1000);
  MidiTrack track;
  track.Add(0, {kProgram, instrument});
  for (const Chord& chord : chords) {
    for (const int key : chord) track.Add(0, {kNoteOn, key, kVelocity});
    // Stops the notes without their release, so that they don't ring into the next slot.
    track.Add(held, {kControl, kAllSoundOff, 0});
    // The sound is already off: this event just carries the gap, also after the last chord.
    track.Add(kGapMilliseconds, {kNoteOff, 0, 0});
  }
  std::string file = EmptyMidiFile();
  track.AppendTo(file);

  auto [mono, right] = PlayMidi(file, Room::Dry, workshop);
  MixInto(mono, right, 0, 1);
  const double slotSeconds = (held + kGapMilliseconds) / 1000.0;
  // Cuts or pads the render so that every slot can be read. Notes of 0.5 s make slots of 0.6 s,
  // and the third chord starts at sample 52920.
  mono.resize(SampleCount(slotSeconds * static_cast<double>(chords.size())));
  std::vector<Samples> played;
  for (std::size_t i = 0; i < chords.size(); ++i) {
    const float* start = &mono[SampleCount(slotSeconds * static_cast<double>(i))];
    played.emplace_back(start, start + SampleCount(seconds));
    // A chord passes if at least one of its keys sounds.
    if (Peak(played.back()) == 0) workshop.Fail("a note is out of its instrument's range");
  }
  return played;
}

}  // namespace mirt::bake
