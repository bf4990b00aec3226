/*
 * Names the pictures of items, creatures, menu slots, level buttons and dialogs as compile-time
 * constants, so that other code refers to a constant and not to an asset path. Where a picture
 * depends on a number, an array is indexed by it; the others stand alone.
 */
#pragma once

#include <array>

#include "engine/assets/asset_name.h"

namespace mirt::ManagerResource {

// By quality, from the first.
inline constexpr std::array<Sprite, 7> spritesFood = {
    "items/Food1"_sprite, "items/Food2"_sprite, "items/Food3"_sprite, "items/Food4"_sprite,
    "items/Food5"_sprite, "items/Food6"_sprite, "items/Food7"_sprite};
// By the number of parts bought.
inline constexpr std::array<Sprite, 4> spritesKey = {
    "items/KeysChest_0"_sprite, "items/KeysChest_1"_sprite, "items/KeysChest_2"_sprite,
    "items/KeysChest_3"_sprite};
// Not indexed like `spritesFood`: two creatures come first, so `Food5` is at index 2 here and at
// index 4 there. An index of one table must not be used with the other.
inline constexpr std::array<Sprite, 5> spritesFoodVTTank = {
    "items/FishGuppy_Static"_sprite, "items/FishCarnivore_Static"_sprite, "items/Food5"_sprite,
    "items/Food6"_sprite, "items/Food7"_sprite};

inline constexpr Sprite spriteFishGuppy_Static = "items/FishGuppy_Static"_sprite;
inline constexpr Sprite spriteFishCarnivore_Static = "items/FishCarnivore_Static"_sprite;
inline constexpr Sprite spriteFishUltravore_Static = "items/FishUltravore_Static"_sprite;
inline constexpr Sprite spriteFishUrchinYellow_Static = "items/FishUrchinYellow_Static"_sprite;
inline constexpr Sprite spriteFishUrchinRed_Static = "items/FishUrchinRed_Static"_sprite;
inline constexpr Sprite spriteFishClam_Static = "items/FishClam_Static"_sprite;
inline constexpr Sprite spriteFishBottle_Static = "items/FishBottle_Static"_sprite;
inline constexpr Sprite spriteFishJelly_Static = "items/FishJelly_Static"_sprite;
inline constexpr Sprite spriteFishMom_Static = "items/FishMom_Static"_sprite;
inline constexpr Sprite spriteFishStarfish_Static = "items/FishStar_Static"_sprite;

// The asset names must match the stored pictures letter for letter, so a spelling here can change
// only together with its asset.
inline constexpr Sprite spritePetCommon_Static = "items/SlotPet"_sprite;
inline constexpr Sprite spriteSeascape_Static = "items/SlotSeascape"_sprite;
inline constexpr Sprite spriteOptions_Static = "items/SlotOptiions"_sprite;
inline constexpr Sprite spriteQuit_Static = "items/SlotQuit"_sprite;

// The three looks of a level button. The constants and the pictures use different words: `Undone`
// shows the locked picture and `Shine` the current one.
inline constexpr Sprite spriteButtonLevel_Done = "selector/LevelDone"_sprite;
inline constexpr Sprite spriteButtonLevel_Undone = "selector/LevelLocked"_sprite;
inline constexpr Sprite spriteButtonLevel_Shine = "selector/LevelCurrent"_sprite;

inline constexpr Sprite spriteHand = "items/Hand"_sprite;
inline constexpr Sprite spritePetEgg = "items/PetEgg"_sprite;
inline constexpr Sprite spriteTalker_Mermaid = "dialogs/Zora"_sprite;
inline constexpr Sprite spriteGiftSmall_Open = "icons/GiftOpen"_sprite;
inline constexpr Sprite spriteGiftSmall_Close = "icons/GiftClosed"_sprite;

}  // namespace mirt::ManagerResource
