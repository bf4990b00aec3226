/*
 * Holds the fixed look of the five backdrops as one constant table, which is read by index. The
 * order of the entries is therefore their number, and moving one would pair it with the sprites of
 * another backdrop. Fields that an entry leaves out take the defaults of the layout structs, such
 * as sunlight on, water behind and a root height of 1.1.
 */
#include "tank/level/backdrop_layout.h"

namespace mirt {
namespace {

using enum DecorationLayout::Corner;

// Fills a decoration slot that a backdrop does not use. The slots go by position, two behind and
// two in front, so an unused one cannot simply be dropped from the middle without shifting those
// after it.
constexpr DecorationLayout kAbsent;

// clang-format off
constexpr BackdropLayout kLayouts[] = {
    // The coral lagoon.
    {.water = Color::Rgb(0xFFFFFF, 0.65f),
     .decorations = {{{ScreenLeft, {2.937f, 4.6f}, {2.07992f, 3.78f}},
                      {Right, {-5.12111f, 4.336f}, {-3.57992f, 3.7f}},
                      {WallLeft, {5.247f, 2.99f}, {3.26992f, 2.63f}},
                      kAbsent}},
     .plants = {{{"backdrop1/Sway1"_sprite, 0.27f},
                 {"backdrop1/Sway2"_sprite, 0.73f},
                 {"backdrop1/Sway3"_sprite, 0.66f, 1.39f}}}},
    // The kelp forest.
    {.water = Color::Rgb(0xA8FFDC, 0.8f),
     .decorations = {{{ScreenLeft, {4.927f, 4.64f}, {3.45092f, 3.77f}},
                      {Right, {-4.157f, 3.54f}, {-2.99992f, 3.39f}},
                      {Right, {-6, 4.58f}, {-4.10992f, 3.74f}},
                      kAbsent}},
     .plants = {{{"backdrop2/Sway1"_sprite, 0.23f},
                 {"backdrop2/Sway2"_sprite, 0.78f},
                 {"backdrop2/Sway3"_sprite, 0.71f}}}},
    // The wreck.
    {.water = Color::Rgb(0x81BBFF, 0.4f),
     .isWaterInFront = true,
     .decorations = {{kAbsent,
                      kAbsent,
                      {ScreenLeft, {4.457f, 4.67f}, {3.00992f, 4.67f}},
                      {Right, {-2.117f, 5}, {-2.117f, 4.12f}}}},
     .plants = {{{"backdrop3/Sway1"_sprite, 0.17f},
                 {"backdrop3/Sway2"_sprite, 0.84f},
                 {"backdrop3/Sway3"_sprite, 0.23f}}}},
    // The rose temple.
    {.water = Color::Rgb(0xFF86CD, 0.3f),
     .isWaterInFront = true,
     .decorations = {{kAbsent,
                      kAbsent,
                      {ScreenLeft, {5.367f, 4.87f}, {3.627f, 4.05f}},
                      {Right, {-1.657f, 4.24f}, {-1.657f, 3.79f}}}},
     .plants = {{{"backdrop4/Sway1"_sprite, 0.18f},
                 {"backdrop4/Sway2"_sprite, 0.86f},
                 {"backdrop4/Sway3"_sprite, 0.80f}}}},
    // The crystal abyss.
    {.water = Color::Rgb(0xBD53FF, 0.2f),
     .hasSunlight = false,
     .decorations = {{{ScreenLeft, {5.1f, 4}, {3.58392f, 3.35f}, 1, true},
                      kAbsent,
                      {Right, {-5.1f, 4}, {-3.28992f, 3.3f}, 0.9f},
                      kAbsent}},
     .plants = {{{"backdrop5/Sway1"_sprite, 0.81f},
                 {"backdrop5/Sway2"_sprite, 0.32f},
                 {"backdrop5/Sway3"_sprite, 0.76f}}}},
};
// clang-format on

}  // namespace

// The index is not checked and must be from 0 to 4; 4 gives the crystal abyss, for example. The
// reference points into the constant table, so it stays valid for the whole program.
const BackdropLayout& LayoutOfBackdrop(int idBg) { return kLayouts[idBg]; }

}  // namespace mirt
