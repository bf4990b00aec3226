#pragma once

#include <string>

#include "engine/scene/component.h"

namespace mirt {

class Text;

// Tells the player, on a banner that takes no presses, for as long as saving fails.
class SaveWatch : public Component {
 public:
  void OnCreate() override;

  Handle<SceneObject> banner;
  Handle<SceneObject> iconWarning;
  Handle<Text> textNews;

 private:
  void ShowFailure(const std::string& reason);
  Routine ShowRecovery();
};

SaveWatch& BuildSaveWatch(SceneObject& parent);

// What became of a save file that this launch found damaged; empty when it was sound. The profile
// must have been loaded.
std::string DescribeSaveDamage();

}  // namespace mirt
