#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "bake/audio.h"
#include "bake/audio/filter.h"
#include "bake/audio/instrument_bank.h"
#include "bake/audio/loudness.h"
#include "bake/audio/midi.h"
#include "engine/assets/data_file.h"

namespace mirt::bake {
namespace {

constexpr float kTuneLufs = -22;
constexpr float kLowestHertz = 35;
constexpr int kTailBeats = 12;

// abc2midi goes on after a fault, such as a bar of the wrong length, and only prints it.
std::string ToMidi(const std::string& source, const Workshop& workshop) {
  const std::string midi = workshop.Path("tune.mid");
  const std::string printed = workshop.Run({"abc2midi", source, "-o", midi});
  for (const std::string_view line : Split(printed, "\n")) {
    if (line.starts_with("Error") || line.starts_with("Warning")) workshop.Fail(line);
  }
  return workshop.Read(midi);
}

int CountBeats(const MidiOutline& outline, const Workshop& workshop) {
  // Rounded, because a track ends a few ticks after its last bar.
  std::vector<int> beats;
  for (const int ticks : outline.voiceTicks) {
    beats.push_back((ticks + outline.ticksPerBeat / 2) / outline.ticksPerBeat);
  }
  if (beats.empty()) workshop.Fail("the tune has no notes");
  if (std::ranges::min(beats) != std::ranges::max(beats)) {
    workshop.Fail(fmt::format("the voices differ in length: {} beats", fmt::join(beats, ", ")));
  }
  return beats.front();
}

double BeatSeconds(const MidiOutline& outline, const Workshop& workshop) {
  const std::vector<int>& tempos = outline.tempos;
  if (tempos.empty() || std::ranges::min(tempos) != std::ranges::max(tempos)) {
    workshop.Fail("a tune has one tempo");
  }
  return tempos.front() / 1e6;
}

// The player stops at the last event, so a late one that does nothing lets the last notes ring out.
void AddTail(std::string& midi, int endTick) {
  MidiTrack track;
  track.Add(endTick, {0x80, 0, 0});
  track.AppendTo(midi);
}

}  // namespace

void BakeTune(const std::string& source, const std::string& output) {
  const Workshop workshop(source);
  std::string midi = ToMidi(source, workshop);
  const MidiOutline outline = OutlineMidi(midi);
  const int beats = CountBeats(outline, workshop);
  const std::size_t length = SampleCount(beats * BeatSeconds(outline, workshop));
  AddTail(midi, (beats + kTailBeats) * outline.ticksPerBeat);

  Stereo stereo = PlayMidi(midi, Room::Hall, workshop);
  for (Samples& channel : stereo) {
    ApplyFilter(channel, FilterKind::HighPass, kLowestHertz);
    FoldIntoLoop(channel, length);
  }
  if (!Level(stereo, length, kTuneLufs)) workshop.Fail("the tune is silent");

  const std::string wav = workshop.Path("tune.wav");
  workshop.Write(wav, EncodeWav(stereo));
  // The stream's serial number is random unless it is given.
  workshop.Run({"oggenc", "--quiet", "--quality=5", "--serial=1", "--output=" + output, wav});
}

}  // namespace mirt::bake
