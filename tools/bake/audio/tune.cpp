#include <algorithm>
#include <cmath>

#include "bake/audio.h"
#include "bake/audio/filter.h"
#include "bake/audio/instrument_bank.h"
#include "bake/audio/loudness.h"
#include "bake/audio/midi.h"
#include "bake/folder.h"
#include "engine/assets/data_file.h"

namespace mirt::bake {
namespace {

constexpr float kTuneLufs = -22;
constexpr float kLowestHertz = 35;
constexpr int kTailBeats = 12;

// abc2midi only prints a fault, such as a short bar or voices of different lengths, and goes on.
std::string ToMidi(const std::string& source, const Workshop& workshop) {
  const std::string midi = workshop.Path("tune.mid");
  const std::string printed = workshop.Run({"abc2midi", source, "-o", midi});
  for (const std::string_view line : Split(printed, "\n")) {
    if (line.starts_with("Error") || line.starts_with("Warning")) workshop.Fail(line);
  }
  return LoadBytes(midi);
}

// To the nearest sixteenth note, because a track ends a few ticks after its last bar.
double CountBeats(const MidiOutline& outline, const Workshop& workshop) {
  if (outline.ticks == 0) workshop.Fail("the tune has no notes");
  return std::round(4.0 * outline.ticks / outline.ticksPerBeat) / 4;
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
  const double beats = CountBeats(outline, workshop);
  const std::size_t length = SampleCount(beats * BeatSeconds(outline, workshop));
  AddTail(midi, outline.ticks + kTailBeats * outline.ticksPerBeat);

  Stereo stereo = PlayMidi(midi, Room::Hall, workshop);
  for (Samples& channel : stereo) {
    ApplyFilter(channel, FilterKind::HighPass, kLowestHertz);
    FoldIntoLoop(channel, length);
  }
  if (!Level(stereo, length, kTuneLufs)) workshop.Fail("the tune is silent");

  const std::string wav = workshop.Path("tune.wav");
  StoreBytes(wav, EncodeWav(stereo));
  // The stream's serial number is random unless it is given.
  workshop.Run({"oggenc", "--quiet", "--quality=5", "--serial=1", "--output=" + output, wav});
}

}  // namespace mirt::bake
