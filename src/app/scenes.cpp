#include "app/scenes.h"

#include "engine/animation/rig.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_view.h"

namespace mirt {
namespace {

void BuildFirstLight(SceneObject& root) {
  root.AddChild("Camera").Add<Camera>();
  root.AddChild("Water").Add<SpriteView>("backdrop1/Bg1-Layer1"_sprite);
  root.AddChild("Fish").Add<Rig>("fish/Guppy"_rig, "swim");
}

constexpr SceneEntry kScenes[] = {
    {"FirstLight", BuildFirstLight},
};

}  // namespace

std::span<const SceneEntry> AllScenes() { return kScenes; }

}  // namespace mirt
