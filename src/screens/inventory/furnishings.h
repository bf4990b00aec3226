#pragma once

#include <string>

#include "core/localization/localization.h"
#include "core/state/object_ids.h"
#include "kit/kit.h"

// The pieces that the inventories and the shop are furnished with.
namespace mirt {

inline constexpr Sprite kNicheBlue = "shop/NicheBlue"_sprite;
inline constexpr Sprite kNicheOrange = "shop/NicheOrange"_sprite;
inline constexpr Sprite kNichePurple = "shop/NichePurple"_sprite;
inline constexpr Sprite kNicheEmpty = "shop/NicheEmpty"_sprite;

// A whole screen: a cabinet of cells beside a card about the chosen one.
struct InventoryFrame {
  SceneObject& root;
  kit::Popup& popup;
  kit::ButtonParts back;
  SceneObject& cabinet;
  SceneObject& side;  // the column that holds the card
  SceneObject& card;
};

InventoryFrame BuildInventoryFrame(SceneObject& parent, std::string name, Term title);

// The place of one of a cabinet's 25 cells, which share their parent in five rows.
Placement CabinetPlace(int index);

// A lit window of water across the top of a card.
struct Showcase {
  SceneObject& window;
  SceneObject& stage;  // the parent of what it shows
  Text& name;
};

Showcase AddShowcase(SceneObject& card, float height);

// A green frame with a tick around the parent, switched off.
SceneObject& AddHighlight(SceneObject& parent);

// A live fish on the parent's centre, as large as fits into `room`.
void AddFishPreview(SceneObject& parent, E_FishId fishId, Vec2 room);

}  // namespace mirt
