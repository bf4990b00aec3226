/*
 * Queues pointer and key events and plays them into the state that the game polls. The functions
 * in `input` append to the queue; Dispatch clears the flags of the last frame and applies events
 * in order, up to and including the first down or release. Pointer events go on to the gesture,
 * key strokes and typed text to their signals.
 */
#include "engine/input/input.h"

#include <deque>
#include <set>
#include <utility>

#include "engine/input/gesture.h"
#include "engine/input/keys.h"
#include "engine/input/pointer.h"

namespace mirt {
namespace {

struct Event {
  enum class Kind { Down, Move, Up, Wheel, KeyDown, KeyUp, Text };

  Kind kind;
  Vec2 pixel;
  Vec2 notches;
  std::string text;
};
using enum Event::Kind;

std::deque<Event> queue;
PointerState pointer;
Gesture gesture;
std::set<std::string, std::less<>> heldKeys;
std::set<std::string, std::less<>> pressedKeys;
bool isTypingText = false;

void MovePointer(Vec2 pixel) {
  // Adds up, since one frame may apply several moves: from x = 10, moves to 13 and 18 give 3 + 5 =
  // 8.
  pointer.delta += pixel - pointer.position;
  pointer.position = pixel;
  gesture.Move(pixel);
}

void Apply(const Event& event) {
  switch (event.kind) {
    case Down:
      // Replaces the whole state, so the delta starts at zero and the jump to the place of the
      // press does not count as movement.
      pointer = {.position = event.pixel, .isDown = true, .wentDown = true};
      return gesture.Down(event.pixel);
    case Move:
      return MovePointer(event.pixel);
    case Up:
      MovePointer(event.pixel);
      // An up without a down before it leaves wentUp false, and Dispatch goes on to the next
      // event.
      pointer.wentUp = std::exchange(pointer.isDown, false);
      return gesture.Up();
    case Wheel:
      return Gesture::Wheel(event.pixel, event.notches);
    case KeyDown:
      // The insertion fails for a key already held, so a repeat reaches KeyStruck but is no new
      // press.
      if (heldKeys.insert(event.text).second) pressedKeys.insert(event.text);
      return KeyStruck().Emit(event.text);
    case KeyUp:
      heldKeys.erase(event.text);
      return;
    case Text:
      return TextTyped().Emit(event.text);
  }
}

}  // namespace

const PointerState& Pointer() { return pointer; }

// A key struck and let go within one frame still reads as down in that frame, because pressedKeys
// lasts until the next Dispatch.
bool IsKeyDown(std::string_view key) { return heldKeys.contains(key) || WasKeyPressed(key); }
bool WasKeyPressed(std::string_view key) { return pressedKeys.contains(key); }

Signal<std::string_view>& KeyStruck() {
  static Signal<std::string_view> signal;
  return signal;
}

Signal<std::string_view>& TextTyped() {
  static Signal<std::string_view> signal;
  return signal;
}

void SetTyping(bool isTyping) { isTypingText = isTyping; }
bool IsTyping() { return isTypingText; }

namespace input {

void PointerDown(Vec2 pixel) { queue.push_back({Down, pixel}); }
void PointerMove(Vec2 pixel) { queue.push_back({Move, pixel}); }
void PointerUp(Vec2 pixel) { queue.push_back({Up, pixel}); }
void Wheel(Vec2 pixel, Vec2 notches) { queue.push_back({Event::Kind::Wheel, pixel, notches}); }
void KeyDown(std::string key) { queue.push_back({Event::Kind::KeyDown, {}, {}, std::move(key)}); }
void KeyUp(std::string key) { queue.push_back({Event::Kind::KeyUp, {}, {}, std::move(key)}); }
void Text(std::string text) { queue.push_back({Event::Kind::Text, {}, {}, std::move(text)}); }

void Dispatch() {
  pointer = {.position = pointer.position, .isDown = pointer.isDown};
  pressedKeys.clear();
  // A down or an up ends the frame's events, so that code which polls sees it where it happened.
  while (!queue.empty() && !pointer.wentDown && !pointer.wentUp) {
    // Moved off the queue before it is applied, so a handler may add events or call Cancel without
    // touching this one.
    const Event event = std::move(queue.front());
    queue.pop_front();
    Apply(event);
  }
}

// The release is queued after the old events are cleared, or it would be lost with them. Until the
// next Dispatch applies it, isDown stays true.
void Cancel() {
  queue.clear();
  heldKeys.clear();
  gesture.Cancel();
  // Code that polls still has to see the release.
  if (pointer.isDown) PointerUp(pointer.position);
}

}  // namespace input
}  // namespace mirt
