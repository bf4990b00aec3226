#include "tour/looks.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include <fmt/core.h>

#include "engine/animation/running_tween.h"
#include "engine/assets/sprite_data.h"
#include "engine/input/pointer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/surround.h"
#include "engine/scene/rect.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "kit/bars.h"

namespace mirt::tour {
namespace {

// Canvas pixels: the least that a text may shrink to, and so the least that a player must read.
constexpr float kSmallestReadable = 28;
// Screen pixels that rounding may cost a box that is meant to touch an edge.
constexpr float kSlack = 1;
// Points along an animation's course at which it is looked at.
constexpr int kSamples = 32;

Box Screen() { return {{}, ScreenSize()}; }

bool TouchesEdge(const Box& box) {
  const Box screen = Screen();
  return box.min.x <= screen.min.x + kSlack || box.min.y <= screen.min.y + kSlack ||
         box.max.x >= screen.max.x - kSlack || box.max.y >= screen.max.y - kSlack;
}

bool IsWithin(const Box& inner, const Box& outer) {
  return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
         inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

Box OnScreen(const SceneObject& object, const Surround& surround, const Box& local) {
  return surround.PixelsToScreen(object).Bounds(local);
}

bool IsShown(const Drawable& drawable, const Surround& surround) {
  return drawable.IsEnabled() && drawable.color.a > 0 && surround.alpha > 0;
}

// What a clipping parent cuts off, apart from lists that scroll and lines that are typed: their
// content is meant to pass through the edge.
struct Cut {
  std::optional<Box> box;
  std::string by;
  bool isMoving = false;  // Below a list that scrolls, which the screen's edge may cut too.
};

// Whatever is dragged, a list or a map, moves what lies below it through the edges.
bool ShowsMovingContent(const SceneObject& object) {
  const SceneObject* parent = object.Parent();
  const auto* receiver = object.Get<PointerReceiver>();
  return (receiver && receiver->TakesDrags()) || (parent && parent->Get<ui::InputField>());
}

Cut CutOf(const SceneObject& object, const Surround& surround, Cut above) {
  if (ShowsMovingContent(object)) {
    above.isMoving = true;
    return above;
  }
  const auto* clip = object.Get<ui::Clip>();
  if (!clip || !clip->IsEnabled()) return above;
  const Box box = OnScreen(object, surround, object.FindRect()->LocalBox());
  if (above.box && IsWithin(*above.box, box)) return above;
  return {above.box ? Intersection(*above.box, box) : box, object.Path(), above.isMoving};
}

// The region of all masks, as boxes on the screen.
std::vector<Box> MaskBoxes() {
  std::vector<Box> boxes;
  WalkActive([&](SceneObject& object, const Surround& surround) {
    const auto* mask = object.Get<SpriteMask>();
    if (!mask || !mask->IsEnabled()) return;
    const Vec2 size = SpriteSize(mask->sprite);
    if (size != Vec2{}) boxes.push_back(OnScreen(object, surround, Box::Around({}, size)));
    const float scale = surround.PixelsPerLocalUnit();
    for (const Box& box : mask->boxes)
      boxes.push_back(OnScreen(object, surround, {box.min * scale, box.max * scale}));
  });
  return boxes;
}

bool IsMaskedAway(const Text& text, const Box& lines, const std::vector<Box>& masks) {
  const auto holds = [&](const Box& mask) { return IsWithin(lines, mask); };
  const auto touches = [&](const Box& mask) { return lines.Overlaps(mask); };
  switch (text.masking) {
    case Masking::None:
      return false;
    case Masking::Inside:
      return std::ranges::none_of(masks, holds);
    case Masking::Outside:
      return std::ranges::any_of(masks, touches);
  }
  return false;
}

void ReadText(const Text& text, const Surround& surround, const Cut& cut,
              const std::vector<Box>& masks, std::vector<std::string>& faults) {
  if (!IsShown(text, surround)) return;
  const SceneObject& object = text.Object();
  if (text.GetText().empty()) return;
  const std::string what = fmt::format("\"{}\" in {}", text.PlainText(), object.Path());
  const float pixels =
      text.UsedFontSize() * Length(surround.PixelsToScreen(object).yAxis) / CanvasScale();
  // Nothing shows of a text that is scaled to nothing.
  if (pixels >= 1 && pixels < kSmallestReadable - 0.5f) {
    faults.push_back(fmt::format("{} is {:.0f} canvas pixels high, under {:.0f}", what, pixels,
                                 kSmallestReadable));
  }
  const Box lines = OnScreen(object, surround, text.LinesBox());
  if (cut.box && !IsWithin(lines, *cut.box))
    faults.push_back(fmt::format("{} is cut by {}", what, cut.by));
  if (!cut.box && !cut.isMoving && lines.Overlaps(Screen()) && !IsWithin(lines, Screen()))
    faults.push_back(fmt::format("{} is cut by the edge of the screen", what));
  if (IsMaskedAway(text, lines, masks)) faults.push_back(fmt::format("{} is cut by a mask", what));
}

// A picture that is broader than the screen, or taller, but not both, shows an edge right across
// it: its ends, which would soften or close it, lie beyond the screen.
//
// Only a sliced picture is stretched so, and only an upright one has a straight edge.
void ReadPicture(const ui::Image& image, const Surround& surround,
                 std::vector<std::string>& faults) {
  const SpriteData* sprite = FindSprite(image.GetSprite());
  if (!IsShown(image, surround) || !sprite || !sprite->IsSliced()) return;
  const Affine toScreen = surround.PixelsToScreen(image.Object());
  if (toScreen.xAxis.y != 0 || toScreen.yAxis.x != 0) return;
  Box box = toScreen.Bounds(image.Bounds());
  if (surround.clip) box = Intersection(box, *surround.clip);
  const Box screen = Screen();
  if (box.IsEmpty() || !box.Overlaps(screen)) return;
  const bool isBroader = box.min.x < screen.min.x - kSlack && box.max.x > screen.max.x + kSlack;
  const bool isTaller = box.min.y < screen.min.y - kSlack && box.max.y > screen.max.y + kSlack;
  if (isBroader == isTaller) return;
  const char* edge = isBroader ? "from side to side" : "from top to bottom";
  faults.push_back(
      fmt::format("{} draws an edge across the screen {}", image.Object().Path(), edge));
}

// What shows, in the order of drawing.
struct Shown {
  const Drawable* drawable;
  Box box;
};

// A panel whose content is one piece, well off its middle, leaves the rest of itself empty, as
// though something that belonged beside the piece had gone. Its content is all that is drawn
// over it, also by objects beside it. A tick or a lock sits in a corner by design, and a bar
// fills from one side.
void ReadPanels(const std::vector<Shown>& shown, std::vector<std::string>& faults) {
  constexpr float kOffMiddle = 0.2f;    // Of the panel's width or height.
  constexpr float kLeastShare = 0.25f;  // Of the panel's area.
  for (auto panel = shown.begin(); panel != shown.end(); ++panel) {
    const auto* image = dynamic_cast<const ui::Image*>(panel->drawable);
    const SpriteData* sprite = image ? FindSprite(image->GetSprite()) : nullptr;
    if (!sprite || !sprite->IsSliced() || image->Object().GetAbove<kit::Bar>()) continue;
    const Box& frame = panel->box;
    const auto isOver = [&](const Shown& piece) { return IsWithin(piece.box, frame); };
    const auto lone = std::find_if(panel + 1, shown.end(), isOver);
    if (lone == shown.end()) continue;
    const auto isInLone = [&](const Shown& piece) { return IsWithin(piece.box, lone->box); };
    const bool isAlone = std::all_of(lone + 1, shown.end(), [&](const Shown& piece) {
      return !isOver(piece) || isInLone(piece);
    });
    const Vec2 share = lone->box.Size() / frame.Size();
    const Vec2 off = (lone->box.Centre() - frame.Centre()) / frame.Size();
    if (!isAlone || share.x * share.y < kLeastShare) continue;
    if (std::abs(off.x) < kOffMiddle && std::abs(off.y) < kOffMiddle) continue;
    faults.push_back(fmt::format("{} holds only {}, off its middle", image->Object().Path(),
                                 lone->drawable->Object().Path()));
  }
}

// A drawable's box on the screen, and the picture below which it lies at rest, if any.
struct Piece {
  const Drawable* drawable;
  Box box;
  std::optional<Box> holder;
  std::string holderPath;
};

Box ShownBox(const Drawable& drawable, const Surround& surround) {
  const SceneObject& object = drawable.Object();
  const auto* text = dynamic_cast<const Text*>(&drawable);
  Box box = OnScreen(object, surround, text ? text->LinesBox() : drawable.Bounds());
  if (surround.clip) box = Intersection(box, *surround.clip);
  return box;
}

std::vector<Piece> PiecesBelow(SceneObject& object) {
  std::vector<Piece> pieces;
  const SceneObject* parent = object.Parent();
  WalkActiveFrom(object, parent ? SurroundOf(*parent) : Surround{},
                 [&](SceneObject& below, const Surround& surround) {
                   for (const auto& component : below.Components()) {
                     const auto* drawable = dynamic_cast<const Drawable*>(component.get());
                     const bool counts = dynamic_cast<const Text*>(drawable) ||
                                         dynamic_cast<const ui::Image*>(drawable);
                     if (counts && IsShown(*drawable, surround))
                       pieces.push_back({drawable, ShownBox(*drawable, surround)});
                   }
                   return surround.alpha > 0;
                 });
  return pieces;
}

// The nearest picture above the object that holds all of it at rest: its panel, card or plate.
// One that it overhangs already is no panel of its, nor is a rail along the screen's edge: what
// grows out of that grows onto the screen, which has its own check.
void FindHolder(const SceneObject& object, std::vector<Piece>& pieces) {
  if (pieces.empty()) return;
  Box whole = pieces.front().box;
  for (const Piece& piece : pieces) whole = Union(whole, piece.box);
  for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
    const auto* image = above->Get<ui::Image>();
    if (!image || !image->IsEnabled() || image->color.a <= 0) continue;
    const Surround surround = SurroundOf(*above);
    if (surround.alpha <= 0) continue;
    const Box box = ShownBox(*image, surround);
    if (TouchesEdge(box)) return;
    if (!IsWithin(whole, box)) continue;
    for (Piece& piece : pieces) {
      piece.holder = box;
      piece.holderPath = above->Path();
    }
    return;
  }
}

// What a player reads, and what a player presses: a button's picture, its plate or its price
// tag, must stay whole. A figure may bob past the screen's edge and a heart beat over its socket.
bool MustStayWhole(const Drawable& drawable) {
  return dynamic_cast<const Text*>(&drawable) || drawable.Object().GetAbove<ui::Button>();
}

// A tween that moves, scales or turns the object that it belongs to.
bool IsTransform(const RunningTween& tween) { return tween.target == tween.object; }

bool ComesBack(const RunningTween& tween) { return tween.isPingPong || tween.legs != 1; }

// Where a tween that comes back, a pulse, leaves its object when nothing disturbs it.
float RestOf(const RunningTween& tween) { return Eased(tween.ease, 0); }

// Sets every object that a pulse moves where it began, for as long as this lives. An object whose
// tween still waits for its delay is not at rest yet, unless the tween is a pulse: that one leaves
// it where it rests until it starts.
class AtRest {
 public:
  AtRest() {
    std::vector<RunningTween*> waiting;
    tween::ForEachRunning([&](RunningTween& tween) {
      if (!IsTransform(tween) || tween.isPaused) return;
      if (!ComesBack(tween)) {
        if (!tween.HasBegun()) waiting.push_back(&tween);
        return;
      }
      if (!tween.HasBegun()) return;
      movers_.push_back({&tween, nullptr, Eased(tween.ease, tween.Progress())});
      tween.apply(RestOf(tween));
    });
    WalkActive([&](SceneObject& object, const Surround&) {
      for (Mover& mover : movers_) {
        if (mover.tween->object == object.GetLife()) mover.object = &object;
      }
      for (const RunningTween* tween : waiting) {
        if (tween->object == object.GetLife()) waiting_.push_back(&object);
      }
    });
  }
  AtRest(const AtRest&) = delete;
  AtRest& operator=(const AtRest&) = delete;
  ~AtRest() {
    for (auto mover = movers_.rbegin(); mover != movers_.rend(); ++mover)
      mover->tween->apply(mover->now);
  }

  bool IsWaiting(const SceneObject& object) const {
    return std::ranges::find(waiting_, &object) != waiting_.end();
  }

  // Follows each moving object through the rest of its course.
  void FollowEach(std::vector<std::string>& faults) const {
    for (const Mover& mover : movers_) {
      if (mover.object) Follow(mover, faults);
    }
  }

 private:
  struct Mover {
    RunningTween* tween;
    SceneObject* object;
    float now;  // Eased.
  };

  // A turn about the object's own origin keeps a round picture, rays or a wheel, where it is,
  // though the box around it grows.
  static bool OnlyTurns(RunningTween& tween, SceneObject& object) {
    const Vec2 position = object.Position();
    const Vec2 scale = object.Scale();
    const float degrees = object.Rotation();
    tween.apply(Eased(tween.ease, 0.5f));
    const bool onlyTurns =
        object.Position() == position && object.Scale() == scale && object.Rotation() != degrees;
    tween.apply(RestOf(tween));
    return onlyTurns;
  }

  static void Follow(const Mover& mover, std::vector<std::string>& faults) {
    RunningTween& tween = *mover.tween;
    SceneObject& object = *mover.object;
    if (OnlyTurns(tween, object)) return;
    std::vector<Piece> rest = PiecesBelow(object);
    FindHolder(object, rest);
    const Box screen = Screen();
    const float first = ComesBack(tween) ? 0 : tween.Progress();
    std::vector<bool> hasStrayed(rest.size());
    for (int sample = 0; sample <= kSamples; ++sample) {
      tween.apply(Eased(tween.ease, first + (1 - first) * static_cast<float>(sample) / kSamples));
      const std::vector<Piece> moved = PiecesBelow(object);
      for (std::size_t i = 0; i < std::min(rest.size(), moved.size()); ++i) {
        if (hasStrayed[i] || moved[i].box.IsEmpty()) continue;
        const Piece& piece = rest[i];
        const std::string what = moved[i].drawable->Object().Path();
        if (!MustStayWhole(*piece.drawable)) continue;
        if (IsWithin(piece.box, screen) && !IsWithin(moved[i].box, screen)) {
          faults.push_back(fmt::format("{} is carried off the screen by an animation of {}", what,
                                       object.Path()));
          hasStrayed[i] = true;
        } else if (piece.holder && !IsWithin(moved[i].box, *piece.holder)) {
          faults.push_back(fmt::format("{} is carried out of {} by an animation of {}", what,
                                       piece.holderPath, object.Path()));
          hasStrayed[i] = true;
        }
      }
    }
    tween.apply(RestOf(tween));
  }

  std::vector<Mover> movers_;
  std::vector<const SceneObject*> waiting_;
};

}  // namespace

bool IsSettling() {
  bool isSettling = false;
  tween::ForEachRunning(
      [&](const RunningTween& tween) { isSettling |= !ComesBack(tween) && !tween.isPaused; });
  return isSettling;
}

std::vector<std::string> FaultsOfLooks() {
  const AtRest still;
  std::vector<std::string> faults;
  const std::vector<Box> masks = MaskBoxes();
  std::map<const SceneObject*, Cut> cuts;
  std::vector<Shown> shown;
  WalkActive(PruningVisitor([&](SceneObject& object, const Surround& surround) {
    if (still.IsWaiting(object)) return false;
    const SceneObject* parent = object.Parent();
    const Cut& cut = cuts[&object] = CutOf(object, surround, parent ? cuts[parent] : Cut{});
    if (const auto* text = object.Get<Text>()) ReadText(*text, surround, cut, masks, faults);
    if (const auto* image = object.Get<ui::Image>()) ReadPicture(*image, surround, faults);
    for (const auto& component : object.Components()) {
      const auto* drawable = dynamic_cast<const Drawable*>(component.get());
      const auto* text = dynamic_cast<const Text*>(drawable);
      if (!drawable || !IsShown(*drawable, surround) || (text && text->GetText().empty())) continue;
      const Box box = OnScreen(object, surround, text ? text->LinesBox() : drawable->Bounds());
      if (!box.IsEmpty()) shown.push_back({drawable, box});
    }
    return true;
  }));
  ReadPanels(shown, faults);
  return faults;
}

std::vector<std::string> FaultsOfMotion() {
  const AtRest still;
  std::vector<std::string> faults;
  still.FollowEach(faults);
  return faults;
}

}  // namespace mirt::tour
