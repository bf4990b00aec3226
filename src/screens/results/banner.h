#pragma once

#include <string>

#include "engine/scene/rect.h"

namespace mirt {

// The large ribbon with the word that announces a result, 1040 x 260. It starts at no size.
SceneObject& AddBanner(SceneObject& parent, const Placement& place, bool isWin, std::string word);
// Springs up too large and settles, in `kBannerSeconds`.
void AnnounceBanner(SceneObject& banner);

inline constexpr float kBannerSeconds = 0.8f;

}  // namespace mirt
