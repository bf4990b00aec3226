#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// As much of the Standard MIDI File format as baking needs.
namespace mirt::bake {

class MidiTrack {
 public:
  // `wait` is the ticks since the previous event.
  void Add(int wait, std::initializer_list<int> message);
  // Ends the track and adds it to the bytes of a file.
  void AppendTo(std::string& file);

 private:
  std::string events_;
};

// The bytes of a file with no tracks, in which a tick is a millisecond.
std::string EmptyMidiFile();

struct MidiOutline {
  int ticksPerBeat = 0;
  int ticks = 0;            // of the longest track that has notes
  std::vector<int> tempos;  // microseconds a beat
};

MidiOutline OutlineMidi(std::string_view file);

}  // namespace mirt::bake
