#pragma once

#include <cstdint>

namespace mirt {

// Every collider lies on a layer, numbered from 0. The game gives them their meanings.
inline constexpr int kLayerCount = 32;

struct LayerMask {
  std::uint32_t bits = 0;

  template <class... Layers>
  static constexpr LayerMask Of(Layers... layers) {
    return {(0u | ... | (1u << layers))};
  }

  constexpr bool Has(int layer) const { return bits >> layer & 1; }
  constexpr LayerMask With(LayerMask others) const { return {bits | others.bits}; }
};

inline constexpr LayerMask kAllLayers{~0u};

// Colliders touch only when their layers meet, as all do at first. The table outlasts scenes.
void SetLayersMeet(int a, int b, bool doMeet);
// Makes `layer` meet these and no others.
void SetLayerMeetsOnly(int layer, LayerMask others);
LayerMask LayersMeeting(int layer);

}  // namespace mirt
