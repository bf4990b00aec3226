#pragma once

#include <concepts>
#include <cstdint>

#include "engine/base/handle.h"
#include "engine/time/routine.h"

namespace mirt {

class Collider;
class SceneObject;

// The six contact hooks of `Component`, each a bit of `HookSet::contacts`.
enum class ContactHook : std::uint8_t {
  TriggerEnter,
  TriggerStay,
  TriggerExit,
  CollisionEnter,
  CollisionStay,
  CollisionExit,
};

constexpr std::uint8_t BitOf(ContactHook hook) {
  return static_cast<std::uint8_t>(1u << static_cast<unsigned>(hook));
}

// The hooks that a component's class overrides. The frame loop calls only those.
struct HookSet {
  bool physicsStep = false;
  bool earlyFrame = false;
  bool frame = false;
  bool animate = false;
  bool lateFrame = false;
  std::uint8_t contacts = 0;  // of `ContactHook`
};

// One behaviour or one look of a scene object. Made by `SceneObject::Add`.
class Component : public Tracked {
 public:
  virtual ~Component() = default;

  SceneObject& Object() const { return *object_; }

  // A disabled component gets no hooks and draws nothing, but its routines go on.
  void SetEnabled(bool isEnabled);
  bool IsEnabled() const { return isEnabled_; }
  // Enabled, on an active object, and told so by `OnEnable`.
  bool IsRunning() const { return isRunning_; }
  // Whether its class overrides the hook: contacts come by the thousand, and are told only to
  // those that listen.
  bool Hears(ContactHook hook) const { return (hooks_.contacts & BitOf(hook)) != 0; }
  // Takes this component off its object at the end of the frame.
  void Remove();

  // Runs the routine's first step at once. It ends when this component is destroyed or its object
  // deactivated; on an inactive object it does not start.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutines();

  // Inside `Add`, even on an inactive object or in a template. For the engine's own components.
  virtual void OnAttach() {}
  // Once, inside the call that makes or first activates the object; in a template, at its end.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, after the call that made the object has returned and before its first frame.
  virtual void OnStart() {}

  // In the order of a frame.
  virtual void OnPhysicsStep() {}
  virtual void OnEarlyFrame() {}
  virtual void OnFrame() {}
  virtual void OnAnimate() {}
  virtual void OnLateFrame() {}

  // After a physics step, for the colliders on this object and on its body's children. A trigger
  // contact is one in which either collider is a trigger. Stay comes every step after the first.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(Collider& /*other*/) {}
  virtual void OnCollisionStay(Collider& /*other*/) {}
  virtual void OnCollisionExit(Collider& /*other*/) {}

  // Losing focus, minimising and quitting all count as going to the background.
  virtual void OnBackground() {}
  virtual void OnForeground() {}
  virtual void OnQuit() {}

  virtual void OnDisable() {}
  // Only if `OnCreate` ran. Handles to the objects that go with it still work here.
  virtual void OnDestroy() {}

 private:
  friend class Lifecycle;
  friend class SceneObject;

  SceneObject* object_ = nullptr;
  HookSet hooks_;
  bool isEnabled_ = true;
  bool isCreated_ = false;
  bool isRunning_ = false;
  bool isStarted_ = false;
  bool isEnded_ = false;
  bool hasRoutines_ = false;
};

template <class Member>
concept InheritedHook = std::same_as<Member, void (Component::*)()>;

template <class Member>
concept InheritedContactHook = std::same_as<Member, void (Component::*)(Collider&)>;

// clang-format off
template <class T>
constexpr HookSet HooksOf() {
  return {
      .physicsStep = !requires { { &T::OnPhysicsStep } -> InheritedHook; },
      .earlyFrame = !requires { { &T::OnEarlyFrame } -> InheritedHook; },
      .frame = !requires { { &T::OnFrame } -> InheritedHook; },
      .animate = !requires { { &T::OnAnimate } -> InheritedHook; },
      .lateFrame = !requires { { &T::OnLateFrame } -> InheritedHook; },
      .contacts = static_cast<std::uint8_t>(
          (requires { { &T::OnTriggerEnter } -> InheritedContactHook; } ? 0 : BitOf(ContactHook::TriggerEnter)) |
          (requires { { &T::OnTriggerStay } -> InheritedContactHook; } ? 0 : BitOf(ContactHook::TriggerStay)) |
          (requires { { &T::OnTriggerExit } -> InheritedContactHook; } ? 0 : BitOf(ContactHook::TriggerExit)) |
          (requires { { &T::OnCollisionEnter } -> InheritedContactHook; } ? 0 : BitOf(ContactHook::CollisionEnter)) |
          (requires { { &T::OnCollisionStay } -> InheritedContactHook; } ? 0 : BitOf(ContactHook::CollisionStay)) |
          (requires { { &T::OnCollisionExit } -> InheritedContactHook; } ? 0 : BitOf(ContactHook::CollisionExit))),
  };
}
// clang-format on

}  // namespace mirt
