/*
 * Reports what is on the screen, as a list of objects, as a picture or as single values that
 * sources look up by name. Sources work out their value when they are asked, so it belongs to that
 * moment.
 */
#include "engine/scene/scene.h"
#include "engine/window/capture.h"
#include "playtest/sight.h"
#include "playtest/source.h"

namespace mirt::playtest {
namespace {

json::Node Describe(const Sighting& sighting) {
  // The box has y pointing up, so its top left corner is min.x with max.y; flipped, it gives the
  // corner from which the rect's width and height run right and down.
  const Vec2 corner = FlipY({sighting.box.min.x, sighting.box.max.y});
  const Vec2 size = sighting.box.Size();
  // `Node()` refers into the temporary Answer, and returning by value copies it before that is
  // destroyed.
  return Answer()
      .Add("path", sighting.object->Path())
      .Add("rect", std::vector{RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(size.x),
                               RoundToInt(size.y)})
      .Add("text", sighting.text)
      .Add("pressable", sighting.isReceiver && PressPoint(sighting))
      .Node();
}

void LookAround(Session&, Arguments&, Answer& answer) {
  json::Node objects{.kind = json::Node::Kind::Array};
  for (const Sighting& sighting : Look()) objects.children.push_back(Describe(sighting));
  answer.Add("scene", SceneName()).Add("objects", std::move(objects));
}

void Shot(Session&, Arguments& arguments, Answer&) {
  const std::string path = arguments.Rest();
  const auto picture = CaptureScreen();
  if (!picture) Fail("there is no OpenGL to draw with");
  if (!WritePng(path, *picture)) Fail("cannot write {}", path);
}

// The texts on an object and below it, parted by blanks.
json::Node TextOf(std::string_view name) {
  const SceneObject& object = *FindOne(name).object;
  std::string text;
  for (const Sighting& sighting : Look()) {
    if (sighting.text.empty() || !sighting.object->IsWithin(object)) continue;
    // Only a text that follows another gets a blank in front: "Score" and "120" give "Score 120".
    text += (text.empty() ? "" : " ") + sighting.text;
  }
  return json::ToNode(text);
}

const Registered<Command> kCommands[] = {{"look", LookAround}, {"shot", Shot}};

const Registered<Source> kSources[] = {
    {"scene", {[](std::string_view) { return json::ToNode(std::string(SceneName())); }}},
    {"text", {TextOf}},
    {"shows", {[](std::string_view name) { return json::ToNode(Shows(name)); }}},
    {"pressable",
     {[](std::string_view name) { return json::ToNode(PressPoint(name).has_value()); }}},
};

}  // namespace
}  // namespace mirt::playtest
