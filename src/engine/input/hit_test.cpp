/*
 * Finds the objects with pointer receivers that lie under a screen pixel, topmost first. HitTest
 * walks the active scene, keeps what covers the pixel and sorts it by draw key; ReceiversAt and
 * IsPointerOverUi read their answers from its result. Nothing is kept between calls, so a query
 * walks the scene anew.
 */
#include "engine/input/hit_test.h"

#include <algorithm>
#include <tuple>

#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace mirt {
namespace {

bool Covers(const SceneObject& object, const Surround& surround, Vec2 pixel) {
  if (surround.clip && !surround.clip->Contains(pixel)) return false;
  if (const Rect* rect = object.FindRect()) {
    // The pixel is taken back into the rectangle's own space, so a turned or scaled one needs no
    // special case. A transform without an inverse covers nothing.
    const auto fromScreen = surround.PixelsToScreen(object).Inverse();
    return fromScreen && rect->LocalBox().Contains(fromScreen->Point(pixel));
  }
  const auto toWorld = surround.worldToScreen.Inverse();
  // Contains is false for a collider that is off or on a disabled body, so those do not catch the
  // pointer.
  return toWorld && std::ranges::any_of(object.GetAllBelow<Collider>(), [&](Collider* collider) {
           return collider->Contains(toWorld->Point(pixel));
         });
}

Sorting SortingOf(const SceneObject& object) {
  const Drawable* drawable = object.GetBelow<Drawable>();
  return drawable ? drawable->sorting : Sorting{};
}

}  // namespace

std::vector<PointerReceiver*> ReceiversOn(const SceneObject& object) {
  std::vector<PointerReceiver*> receivers;
  for (const auto& component : object.Components()) {
    auto* receiver = dynamic_cast<PointerReceiver*>(component.get());
    if (receiver && component->IsRunning()) receivers.push_back(receiver);
  }
  return receivers;
}

std::vector<PointerHit> HitTest(Vec2 pixel) {
  std::vector<PointerHit> hits;
  WalkActive([&](SceneObject& object, const Surround& surround) {
    if (!surround.takesPointer || ReceiversOn(object).empty() || object.IsDoomed()) return;
    if (!Covers(object, surround, pixel)) return;
    hits.push_back({&object, surround.canvasKey.has_value(), surround.isInteractable,
                    surround.KeyOf(object, SortingOf(object))});
  });
  // False sorts before true, so this gives the world, then the interface, and reversing puts the
  // interface in front. Among equal keys the object walked later ends up on top.
  std::ranges::stable_sort(hits, [](const PointerHit& a, const PointerHit& b) {
    return std::tie(a.isUi, a.key) < std::tie(b.isUi, b.key);
  });
  std::ranges::reverse(hits);
  return hits;
}

std::vector<SceneObject*> ReceiversAt(Vec2 pixel) {
  std::vector<SceneObject*> objects;
  for (const PointerHit& hit : HitTest(pixel)) objects.push_back(hit.object);
  return objects;
}

void Deliver(SceneObject& object, void (PointerReceiver::*hook)(const PointerEvent&),
             const PointerEvent& event) {
  // The list is gathered before the first hook runs, so a receiver that a hook adds misses this
  // event.
  for (PointerReceiver* receiver : ReceiversOn(object)) (receiver->*hook)(event);
}

bool IsPointerOverUi() {
  const std::vector<PointerHit> hits = HitTest(Pointer().position);
  return !hits.empty() && hits.front().isUi;
}

}  // namespace mirt
