/*
 * Declares the call that draws a laid-out text, all its outlines beneath its fills.
 */
#pragma once

#include "engine/base/math.h"

namespace mirt {

class Painter;
struct Reveal;
struct TextLayout;
struct TextStyle;

void PaintGlyphs(Painter& painter, const TextLayout& layout, Vec2 topLeft, const TextStyle& style,
                 const Reveal& reveal);

}  // namespace mirt
