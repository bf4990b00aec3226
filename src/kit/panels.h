#pragma once

#include <string>

#include "engine/scene/rect.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "kit/glyph.h"
#include "kit/style.h"

namespace mirt::kit {

// How far content keeps from a panel's edge, and from its top under a title.
inline constexpr float kPanelMargin = 56;
inline constexpr float kTitleMargin = 100;

// Cream in a thick blue frame. It stops presses.
SceneObject& Panel(SceneObject& parent, std::string name, const Placement& place);
// A ribbon across the top edge of a panel. The text's parent is the ribbon.
Text& Title(SceneObject& panel, std::string text = {});
// The same ribbon anywhere, such as at the top of a screen.
Text& Ribbon(SceneObject& parent, std::string name, const Placement& place, std::string text = {});

// A sunken area of a panel, to hold a list or a picture.
SceneObject& Inset(SceneObject& parent, std::string name, const Placement& place);
// A raised white area: a row of a list, an offer.
SceneObject& Card(SceneObject& parent, std::string name, const Placement& place);
// Dark glass, to put white text or pictures on over a backdrop.
SceneObject& Glass(SceneObject& parent, std::string name, const Placement& place);

enum class Tail { Left, Right, Down };
// The tail reaches out of the place, towards the speaker. The text's parent is the bubble.
Text& SpeechBubble(SceneObject& parent, std::string name, const Placement& place,
                   Tail tail = Tail::Left);

// These return their text, whose parent is the whole piece.
// A few words on a coloured lozenge.
Text& Pill(SceneObject& parent, std::string name, const Placement& place, std::string text = {},
           Tone tone = Tone::Blue);
// A count or a "!" on a disc, for the corner of a button.
Text& Badge(SceneObject& parent, std::string name, const Placement& place, std::string text = {},
            Tone tone = Tone::Red);
// A number on dark glass, with an icon over the left end.
Text& Counter(SceneObject& parent, std::string name, const Placement& place, Icon icon);

}  // namespace mirt::kit
