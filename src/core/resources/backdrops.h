/*
 * The pictures that make up each tank's backdrop, held as parallel tables with one table per
 * depth. The same tank index, from 0 to 4, reads every table, so a new tank needs an entry in
 * each. An empty `Sprite{}` keeps the later tanks in their columns.
 */
#pragma once

#include <array>

#include "engine/assets/asset_name.h"

namespace mirt::ManagerResource {

// The layers of the five tanks, from back to front. A tank need not have them all.
inline constexpr std::array<Sprite, 5> spritesBg_Bg = {
    "backdrop1/Bg1-Layer1"_sprite, "backdrop2/Bg2-Layer1"_sprite, "backdrop3/Bg3-Layer1"_sprite,
    "backdrop4/Bg4-Layer1"_sprite, "backdrop5/Bg5-Layer1"_sprite};
// The last entry borrows a picture from `backdrop1`, the same one that opens the next table, so
// replacing that picture changes the first and the fifth tank.
inline constexpr std::array<Sprite, 5> spritesBg_Behind1 = {
    "backdrop1/Bg1-Layer2-Obj1"_sprite, "backdrop2/Bg2-Layer2-Obj1"_sprite, Sprite{}, Sprite{},
    "backdrop1/Bg1-Layer2-Obj2"_sprite};
inline constexpr std::array<Sprite, 5> spritesBg_Behind2 = {"backdrop1/Bg1-Layer2-Obj2"_sprite,
                                                            "backdrop2/Bg2-Layer2-Obj2"_sprite,
                                                            Sprite{}, Sprite{}, Sprite{}};
inline constexpr std::array<Sprite, 5> spritesBg_Floor = {
    "backdrop1/Bg1-Layer3"_sprite, "backdrop2/Bg2-Layer3"_sprite, "backdrop3/Bg3-Layer3"_sprite,
    "backdrop4/Bg4-Layer3"_sprite, "backdrop5/Bg5-Layer3"_sprite};
// Filled for every tank, unlike `spritesBg_Front2`, which adds a second object just for indices 2
// and 3.
inline constexpr std::array<Sprite, 5> spritesBg_Front1 = {
    "backdrop1/Bg1-Layer4"_sprite, "backdrop2/Bg2-Layer4"_sprite,
    "backdrop3/Bg3-Layer4-Obj1"_sprite, "backdrop4/Bg4-Layer4-Obj1"_sprite,
    "backdrop5/Bg5-Layer4"_sprite};
inline constexpr std::array<Sprite, 5> spritesBg_Front2 = {
    Sprite{}, Sprite{}, "backdrop3/Bg3-Layer4-Obj2"_sprite, "backdrop4/Bg4-Layer4-Obj2"_sprite,
    Sprite{}};

// Each tank in one picture, for choosing it.
inline constexpr std::array<Sprite, 5> spritesBackdrop = {
    "seascapes/Backdrop1"_sprite, "seascapes/Backdrop2"_sprite, "seascapes/Backdrop3"_sprite,
    "seascapes/Backdrop4"_sprite, "seascapes/Backdrop5"_sprite};

}  // namespace mirt::ManagerResource
