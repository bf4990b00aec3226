#pragma once

#include <functional>
#include <string_view>

#include "engine/assets/asset_name.h"
#include "engine/scene/component.h"

namespace mirt::arcade {

// The buttons that go between an arcade game and its menu. Each waits for its button to bounce
// back.
class LevelLoader : public Component {
 public:
  explicit LevelLoader(std::string_view level) : levelName_(level) {}

  void ActionButtonPlay();
  void LoadLevel();
  void RestartLevel();

  Sound soundLoad;

 private:
  void AfterLoadDelay(std::function<void()> load);

  std::string_view levelName_;
  bool isLoading_ = false;
};

}  // namespace mirt::arcade
