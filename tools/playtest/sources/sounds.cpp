/*
 * Lets scripts read the names of the played sounds as a list, with paths such as "sounds.count"
 * and "sounds.0".
 */
#include "engine/audio/audio.h"
#include "playtest/source.h"

namespace mirt::playtest {
namespace {

json::Node GetSounds(std::string_view path) {
  std::vector<std::string> names;
  for (const PlayedSound& played : PlayedSounds()) names.emplace_back(played.sound.name);
  return Descend(json::ToNode(names), path);
}

const Registered<Source> kSource("sounds", {GetSounds});

}  // namespace
}  // namespace mirt::playtest
