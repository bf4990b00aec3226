/*
 * Works out which scene objects show on the screen, where they lie, and where a press would reach
 * them. Collect measures an object together with its subtree; Look runs it over both roots, while
 * LookFor runs it just on the objects whose names match. FindOne and PressPoint build on those
 * sightings, and PressPoint also asks the hit test what lies on top. Boxes are clipped to the
 * screen, and an empty box means that the object does not show.
 */
#include "playtest/sight.h"

#include <algorithm>

#include "engine/input/hit_test.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "playtest/failure.h"

namespace mirt::playtest {
namespace {

constexpr float kFaintest = 0.01f;
// The middle first, then around it, for an object that is partly covered.
constexpr Vec2 kPressFractions[] = {
    {0.5f, 0.5f}, {0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 0.25f}, {0.5f, 0.75f}};

// Compares from the last part of the name upwards. The object itself must have the last part,
// while ancestors that do not match are passed over: for "PopupAlert/ButtonOk", a panel between
// the two is skipped and the walk goes on to PopupAlert.
bool Matches(const SceneObject& object, std::string_view name) {
  const SceneObject* candidate = &object;
  for (bool isLast = true; candidate; isLast = false, candidate = candidate->Parent()) {
    // Without a slash this is npos, and npos + 1 wraps to 0, so the whole name is compared.
    const std::size_t slash = name.rfind('/');
    if (candidate->Name() != name.substr(slash + 1)) {
      if (isLast) return false;
    } else if (slash == name.npos) {
      return true;
    } else {
      name = name.substr(0, slash);
    }
  }
  return false;
}

void Include(std::optional<Box>& whole, const std::optional<Box>& part) {
  if (part) whole = whole ? Union(*whole, *part) : *part;
}

std::optional<Box> OnScreen(const SceneObject& object, const Surround& surround, const Box& local) {
  Box box = Intersection(surround.PixelsToScreen(object).Bounds(local), {{}, ScreenSize()});
  if (surround.clip) box = Intersection(box, *surround.clip);
  return box.IsEmpty() ? std::nullopt : std::optional(box);
}

// Adds the object and those below it, and returns what they cover.
std::optional<Box> Collect(SceneObject& object, const Surround& inherited,
                           std::vector<Sighting>& sightings) {
  // Returning here leaves out everything below the object too.
  if (!object.IsActive() || object.IsDoomed()) return std::nullopt;
  const Surround surround = inherited.Inside(object);
  Sighting sighting{.object = &object, .isReceiver = !ReceiversOn(object).empty()};

  // Gathers what is drawn by the object and, further down, by its children. A picture counts when
  // its own alpha times the inherited one reaches kFaintest: 0.1 times 0.05 is 0.005, which is too
  // faint.
  std::optional<Box> covered;
  for (const auto& component : object.Components()) {
    const auto* drawable = dynamic_cast<const Drawable*>(component.get());
    if (!drawable || !drawable->IsRunning() || drawable->color.a * surround.alpha < kFaintest)
      continue;
    Include(covered, OnScreen(object, surround, drawable->Bounds()));
    if (const auto* text = dynamic_cast<const Text*>(drawable)) sighting.text = text->PlainText();
  }

  // An index is kept rather than a reference, because the calls for the children push to the same
  // vector and may move its elements. Pushing before those calls also puts a parent ahead of its
  // children.
  const std::size_t index = sightings.size();
  sightings.push_back(std::move(sighting));
  for (int i = 0; i < object.ChildCount(); ++i)
    Include(covered, Collect(object.Child(i), surround, sightings));

  const Rect* rect = object.FindRect();
  const auto own = rect ? OnScreen(object, surround, rect->LocalBox()) : std::nullopt;
  const bool isTouchArea = sightings[index].isReceiver && surround.alpha >= kFaintest;
  // The object's own rectangle is preferred, and the drawn area stands in when there is none on
  // the screen. A receiver with nothing drawn still gets its rectangle, so an invisible touch area
  // can be found.
  if (covered || isTouchArea) sightings[index].box = own ? *own : covered.value_or(Box{});
  // Only drawn area goes up to the parent, so a touch area without pictures does not make its
  // ancestors show.
  return covered;
}

}  // namespace

std::vector<Sighting> Look() {
  std::vector<Sighting> sightings;
  for (const SceneObject* root : {&SceneRoot(), &LastingRoot()}) {
    const Surround surround = SurroundOf(*root);
    for (SceneObject* object : root->Children()) Collect(*object, surround, sightings);
  }
  // Collect adds an entry for each active object, even one that shows nothing, so those are
  // dropped at the end.
  std::erase_if(sightings, [](const Sighting& sighting) { return sighting.box.IsEmpty(); });
  return sightings;
}

std::vector<Sighting> LookFor(std::string_view name) {
  // Bots ask every frame, mostly for what is not there, so only the matches are measured.
  std::vector<Sighting> found;
  WalkActive([&](SceneObject& object, const Surround&) {
    if (!object.Parent() || !Matches(object, name)) return;
    std::vector<Sighting> subtree;
    Collect(object, SurroundOf(*object.Parent()), subtree);
    // The front entry is the matched object itself, as Collect adds it before its children. The
    // subtree is empty when the object is doomed.
    if (!subtree.empty() && !subtree.front().box.IsEmpty()) found.push_back(subtree.front());
  });
  return found;
}

bool Shows(std::string_view name) { return !LookFor(name).empty(); }

Sighting FindOne(std::string_view name) {
  std::vector<Sighting> found = LookFor(name);
  const auto isOtherPath = [name](const Sighting& sighting) {
    return sighting.object->Path() != name;
  };
  // A name with a slash may be the full path of one match and also fit deeper ones. The exact
  // matches then win; two objects with the same path remain ambiguous.
  if (name.find('/') != name.npos && !std::ranges::all_of(found, isOtherPath))
    std::erase_if(found, isOtherPath);
  if (found.empty()) Fail("no \"{}\" shows", name);
  if (found.size() > 1) {
    Fail("\"{}\" is ambiguous: {} and {}", name, found[0].object->Path(), found[1].object->Path());
  }
  return found.front();
}

std::optional<Vec2> PressPoint(const Sighting& sighting) {
  const SceneObject* receiver = sighting.object;
  while (receiver && ReceiversOn(*receiver).empty()) receiver = receiver->Parent();
  for (const Vec2& fraction : kPressFractions) {
    const Vec2 pixel = sighting.box.At(fraction);
    const std::vector<PointerHit> hits = HitTest(pixel);
    if (hits.empty() || !hits.front().isInteractable) continue;
    // Only the topmost hit counts. It must be the receiver that was found going up from the
    // object, or something inside the object, so a button's label is pressed through its button.
    if (hits.front().object == receiver || hits.front().object->IsWithin(*sighting.object))
      return pixel;
  }
  return std::nullopt;
}

std::optional<Vec2> PressPoint(std::string_view name) {
  for (const Sighting& sighting : LookFor(name)) {
    if (const auto pixel = PressPoint(sighting)) return pixel;
  }
  return std::nullopt;
}

// The flip is its own inverse: on a screen 1080 high, 100 becomes 980 and 980 becomes 100.
Vec2 FlipY(Vec2 pixel) { return {pixel.x, ScreenSize().y - pixel.y}; }

}  // namespace mirt::playtest
