#pragma once

#include <array>

#include "core/localization/localization.h"
#include "core/state/progress_records.h"
#include "engine/scene/component.h"

namespace mirt {

namespace kit {
class Popup;
}

struct ZenOption {
  bool M_VTTank::* field;
  Term term;
  bool isSoldInShop;  // then its term ends in a mark of the mode, which this screen leaves out

  std::string Label() const;
};

extern const std::array<ZenOption, 5> kZenOptions;

// The switches of the running Zen tank, which follows them when this closes.
class OptionsVTTank : public Component {
 public:
  void ActionToggle(const ZenOption& option, bool isOn);
  void Close();

  Handle<kit::Popup> popup;
};

OptionsVTTank& BuildOptionsVTTank(SceneObject& parent);

namespace UtilsMirt {

void ShowOptionsVTTank(SceneObject* parent = nullptr);

}  // namespace UtilsMirt
}  // namespace mirt
