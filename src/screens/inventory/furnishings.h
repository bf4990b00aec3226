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

inline constexpr kit::PopupMotion kChooserMotion{.panelOut = 0.5f};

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

// The upper part of an inventory's card. Its buttons go below.
struct InventoryCard {
  SceneObject& showcase;
  SceneObject& stage;  // the parent of the preview, as high as that may be
  Text& name;
  Text& description;
};

InventoryCard FurnishCard(SceneObject& card);

// The backdrop of these screens, with its bubbles.
void AddGrotto(SceneObject& parent);
// A window of water with beams of light turning in it.
SceneObject& AddLitNiche(SceneObject& parent, const Placement& place, Sprite niche);

// A picture with a small sign on its corner, if it has one.
struct Emblem {
  Sprite picture;
  Sprite mark;
};

inline constexpr Sprite kMarkWithout = "shop/Hidden"_sprite;
inline constexpr Emblem kEmblemMonsters{"icons/Boss"_sprite};
inline constexpr Emblem kEmblemNoHunger{"shop/FoodBowl"_sprite, kMarkWithout};
inline constexpr Emblem kEmblemNoCoins{"hud/Coin"_sprite, kMarkWithout};

void AddEmblem(SceneObject& parent, const Placement& place, const Emblem& emblem);

// A green frame with a tick around the parent, switched off.
SceneObject& AddHighlight(SceneObject& parent);

// Ends the text with an ellipsis where the label has no room for the rest.
void SetTextCutToFit(Text& label, std::string text);

// A live fish on the parent's centre, as large as fits into `room`.
void AddFishPreview(SceneObject& parent, E_FishId fishId, Vec2 room);

}  // namespace mirt
