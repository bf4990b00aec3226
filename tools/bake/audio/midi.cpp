/*
 * Writes small MIDI files and reads the timing out of existing ones. Writing starts from
 * `EmptyMidiFile`; a `MidiTrack` gathers events, and `AppendTo` closes it, counts it in the header
 * and adds its chunk. Reading goes through a `Reader`, which eats a view from the front and gives
 * zeros once the bytes run out, so that cut-off input still ends the loops.
 */
#include "bake/audio/midi.h"

#include <algorithm>
#include <cstddef>

namespace mirt::bake {
namespace {

constexpr int kMeta = 0xff;
constexpr int kTempo = 0x51;
constexpr int kEndOfTrack = 0x2f;
constexpr std::size_t kTrackCountOffset = 11;
constexpr std::size_t kDivisionOffset = 12;

// Highest byte first, as MIDI wants: 500 in two bytes is 01 F4.
void PutNumber(std::string& bytes, std::size_t value, int size) {
  for (int i = size - 1; i >= 0; --i) bytes += static_cast<char>(value >> (8 * i));
}

struct Reader {
  std::string_view rest;

  std::string_view Take(std::size_t size) {
    const std::string_view taken = rest.substr(0, size);
    rest.remove_prefix(taken.size());
    return taken;
  }
  int Number(int size) {
    int value = 0;
    for (const unsigned char byte : Take(size)) value = value << 8 | byte;
    return value;
  }
  // Seven bits a byte; the top bit says that more follow.
  int Quantity() {
    // The bytes 83 60 give 3 * 128 + 96 = 480.
    for (int value = 0;;) {
      const int byte = Number(1);
      value = value << 7 | (byte & 0x7f);
      if (byte < 0x80) return value;
    }
  }
};

// abc2midi writes neither running status nor system-exclusive messages.
void OutlineTrack(Reader track, MidiOutline& outline) {
  int ticks = 0;
  bool hasNotes = false;
  while (!track.rest.empty()) {
    ticks += track.Quantity();
    const int status = track.Number(1);
    if (status == kMeta) {
      const int type = track.Number(1);
      Reader data{track.Take(track.Quantity())};
      if (type == kTempo) outline.tempos.push_back(data.Number(3));
    } else {
      const int kind = status & 0xf0;
      hasNotes |= kind == 0x90;
      // Program changes and channel pressure have one data byte, other channel messages two. A
      // wrong size would throw off the reading of all later events.
      track.Take(kind == 0xc0 || kind == 0xd0 ? 1 : 2);
    }
  }
  if (hasNotes) outline.ticks = std::max(outline.ticks, ticks);
}

}  // namespace

void MidiTrack::Add(int wait, std::initializer_list<int> message) {
  // Seven bits a byte, with leading zeros left out: a wait of 500 becomes 83 74. The four bytes
  // hold waits below 2^28.
  for (int shift = 21; shift > 0; shift -= 7) {
    if (wait >> shift) events_ += static_cast<char>(wait >> shift | 0x80);
  }
  events_ += static_cast<char>(wait & 0x7f);
  for (const int byte : message) events_ += static_cast<char>(byte);
}

void MidiTrack::AppendTo(std::string& file) {
  // This joins the stored events and must be in the size written below. A track can therefore be
  // appended just once.
  Add(0, {kMeta, kEndOfTrack, 0});
  // The low byte of the count, enough for 255 tracks.
  ++file.at(kTrackCountOffset);
  file += "MTrk";
  PutNumber(file, events_.size(), 4);
  file += events_;
}

std::string EmptyMidiFile() {
  constexpr int kTicksPerBeat = 500;  // a beat is half a second unless a file says otherwise
  std::string file = "MThd";
  PutNumber(file, 6, 4);
  PutNumber(file, 1, 2);
  PutNumber(file, 0, 2);
  PutNumber(file, kTicksPerBeat, 2);
  return file;
}

MidiOutline OutlineMidi(std::string_view file) {
  Reader reader{file};
  reader.Take(kDivisionOffset);
  MidiOutline outline{.ticksPerBeat = reader.Number(2)};
  while (reader.Take(4) == "MTrk") OutlineTrack({reader.Take(reader.Number(4))}, outline);
  return outline;
}

}  // namespace mirt::bake
