/*
 * Drains the SDL queue and passes events on as input calls or engine state changes. Mouse and
 * touch share one pointer: the first finger down owns it, and mouse events are dropped until it
 * lifts. Positions go through ToScreen, from window coordinates with y down to screen pixels with
 * y up.
 */
#include "engine/window/event_pump.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/input/keys.h"
#include "engine/loop/engine.h"
#include "engine/render/screen.h"

namespace mirt {
namespace {

// On a keyboard without Latin letters a key goes by its place, so that "W" still exists.
const char* NameOf(const SDL_Keysym& key) {
  // Characters beyond ASCII lie above SDLK_DELETE, while keys without a character, such as the
  // arrows, carry the mask and keep their names. A Cyrillic letter on the W key thus yields "W".
  const bool isForeignLetter = key.sym > SDLK_DELETE && !(key.sym & SDLK_SCANCODE_MASK);
  return isForeignLetter ? SDL_GetScancodeName(key.scancode) : SDL_GetKeyName(key.sym);
}

void FollowTyping() {
  if (IsTyping() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  IsTyping() ? SDL_StartTextInput() : SDL_StopTextInput();
}

void ToggleFullscreen(SDL_Window& window) {
  const bool isFullscreen = SDL_GetWindowFlags(&window) & SDL_WINDOW_FULLSCREEN;
  SDL_SetWindowFullscreen(&window, isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace

void EventPump::Poll(Engine& engine) {
  FollowTyping();
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT:
        RequestQuit();
        break;
      case SDL_WINDOWEVENT:
        OnWindow(event, engine);
        break;
      case SDL_MOUSEMOTION:
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
      case SDL_MOUSEWHEEL:
        // SDL can also send mouse events made from touches, which would double each press.
        if (!finger_) OnMouse(event);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        OnFinger(event);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        OnKey(event);
        break;
      case SDL_TEXTINPUT:
        // Text still queued when typing has ended is dropped.
        if (IsTyping()) input::Text(event.text.text);
        break;
      default:
        break;
    }
  }
}

void EventPump::OnWindow(const SDL_Event& event, Engine& engine) {
  const Uint8 change = event.window.event;
  if (change == SDL_WINDOWEVENT_FOCUS_LOST || change == SDL_WINDOWEVENT_MINIMIZED) {
    // The finger may lift unnoticed while the window is away; still held here, it would block the
    // mouse.
    finger_.reset();
    engine.EnterBackground();
  } else if (change == SDL_WINDOWEVENT_FOCUS_GAINED || change == SDL_WINDOWEVENT_RESTORED) {
    engine.EnterForeground();
  }
}

void EventPump::OnMouse(const SDL_Event& event) {
  if (event.type == SDL_MOUSEMOTION) {
    input::PointerMove(ToScreen({event.motion.x, event.motion.y}));
  } else if (event.type == SDL_MOUSEWHEEL) {
    const SDL_MouseWheelEvent& wheel = event.wheel;
    input::Wheel(ToScreen({wheel.mouseX, wheel.mouseY}), {wheel.preciseX, wheel.preciseY});
  } else if (event.button.button == SDL_BUTTON_LEFT) {
    const Vec2 pixel = ToScreen({event.button.x, event.button.y});
    event.type == SDL_MOUSEBUTTONDOWN ? input::PointerDown(pixel) : input::PointerUp(pixel);
  }
}

void EventPump::OnFinger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  // A touch pad moves the mouse; its fingers are not on the picture.
  if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // SDL gives touches as fractions of the window, from 0 to 1.
  const Vec2 pixel = ToScreen(Vec2(touch.x, touch.y) * WindowSize());
  if (event.type == SDL_FINGERDOWN && !finger_) {
    finger_ = touch.fingerId;
    input::PointerDown(pixel);
  } else if (event.type == SDL_FINGERMOTION && finger_ == touch.fingerId) {
    input::PointerMove(pixel);
  } else if (event.type == SDL_FINGERUP && finger_ == touch.fingerId) {
    finger_.reset();
    input::PointerUp(pixel);
  }
}

void EventPump::OnKey(const SDL_Event& event) {
  const SDL_KeyboardEvent& key = event.key;
  if (key.keysym.sym == SDLK_F11) {
    // Skipping repeats keeps a held key from switching back and forth.
    if (event.type == SDL_KEYDOWN && !key.repeat) ToggleFullscreen(window_);
  } else if (event.type == SDL_KEYDOWN) {
    input::KeyDown(NameOf(key.keysym));
  } else {
    input::KeyUp(NameOf(key.keysym));
  }
}

Vec2 EventPump::WindowSize() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(&window_, &width, &height);
  return {width, height};
}

Vec2 EventPump::ToScreen(Vec2 point) const {
  const Vec2 size = WindowSize();
  const Box picture = Letterbox(size);
  // For a window of 1000 by 600, a picture of 800 by 600 starting at (100, 0) and a screen of 1600
  // by 1200, the point (500, 150) flips to (500, 450), lies at (0.5, 0.75) of the picture and
  // becomes (800, 900). Points on the bars fall outside the screen's range.
  return (Vec2(point.x, size.y - point.y) - picture.min) / picture.Size() * ScreenSize();
}

}  // namespace mirt
