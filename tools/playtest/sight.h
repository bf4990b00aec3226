#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace mirt {
class SceneObject;
}

// What a player can see and reach. Pixels here are the engine's, from the bottom left.
namespace mirt::playtest {

struct Sighting {
  SceneObject* object = nullptr;
  Box box;  // What is on the screen of its rectangle, or else of the pictures on it and below it.
  std::string text;

  bool isReceiver = false;
};

// All that shows, in the order of the tree.
std::vector<Sighting> Look();

// A name matches an object of that name. With '/' it also names ancestors, in order, though not
// necessarily all of them: "PopupAlert/ButtonOk".
std::vector<Sighting> LookFor(std::string_view name);
bool Shows(std::string_view name);
// Throws `Failure` unless exactly one such object shows.
Sighting FindOne(std::string_view name);

// A pixel at which a press reaches the object, its nearest receiver above or one below it. None
// when it is covered or takes no presses.
std::optional<Vec2> PressPoint(const Sighting& sighting);
// The same for the first object of that name that can be pressed.
std::optional<Vec2> PressPoint(std::string_view name);

// Scripts count pixels from the top left; this converts either way.
Vec2 FlipY(Vec2 pixel);

}  // namespace mirt::playtest
