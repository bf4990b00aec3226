/*
 * Turns a `Glyph` into its sprite by using the enum's value as an index into a table, so both must
 * list the signs in the same order.
 */
#include "kit/glyph.h"

#include <iterator>

namespace mirt::kit {

Sprite SpriteOf(Glyph glyph) {
  static constexpr Sprite kSprites[] = {
      "kit/GlyphClose"_sprite,   "kit/GlyphBack"_sprite,  "kit/GlyphNext"_sprite,
      "kit/GlyphPlay"_sprite,    "kit/GlyphPause"_sprite, "kit/GlyphReplay"_sprite,
      "kit/GlyphHome"_sprite,    "kit/GlyphCheck"_sprite, "kit/GlyphPlus"_sprite,
      "kit/GlyphMinus"_sprite,   "kit/GlyphInfo"_sprite,  "kit/GlyphHelp"_sprite,
      "kit/GlyphGear"_sprite,    "kit/GlyphList"_sprite,  "kit/GlyphMusic"_sprite,
      "kit/GlyphSound"_sprite,   "kit/GlyphMute"_sprite,  "kit/GlyphShare"_sprite,
      "kit/GlyphEdit"_sprite,    "kit/GlyphEye"_sprite,   "kit/GlyphTrash"_sprite,
      "kit/GlyphShuffle"_sprite, "kit/GlyphHint"_sprite,  "kit/GlyphLock"_sprite,
  };
  // Compares lengths only, not order, and counts on `Lock` being the last glyph. Put new ones
  // before it, at the same position in both lists.
  static_assert(std::size(kSprites) == static_cast<std::size_t>(Glyph::Lock) + 1);
  return kSprites[static_cast<int>(glyph)];
}

}  // namespace mirt::kit
