#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "match3/board/game_blocker.h"
#include "match3/level/kinds.h"
#include "match3/level/table.h"

namespace mirt::match3 {

class FieldBoard;
class PieceView;
class Square;

// What destroys a piece.
struct Blow {
  bool showScore = true;
  int color = kAnyColor;  // Of the piece whose effect it is: a colour bomb then clears that colour.
  bool isAimed = false;   // A flyer's or a boost's, from which nothing protects.
  bool noMarmaladeLaunch = false;
};

// A piece on a board; this class itself is the plain one, the spiral and the ingredient. Its object
// comes from a pool, but the component is new each time, so a handle never comes to mean another
// piece.
class Item : public Component {
 public:
  static constexpr int scoreForItem = 10;

  Piece GetPiece() const { return piece_; }
  ItemsTypes Type() const { return piece_.type; }
  int GetColor() const { return piece_.color; }
  void SetColor(int color);
  // Plain, and not about to become anything else.
  bool IsSimple() const { return Type() == ItemsTypes::NONE && nextType == ItemsTypes::NONE; }

  FieldBoard& Field() const { return *field_; }
  PieceView& View() const { return *view_; }
  // Draws it over the lesson's dimming, whose canvas must sort no higher than `SortingLayer::UI`.
  void SetLifted(bool isLifted);

  // On a cell, and not on its way out.
  bool IsInPlay() const { return square && !destroying_; }
  bool IsDestroying() const { return destroying_; }
  bool IsOnJelly() const;
  bool IsLanding() const { return landing_.IsRunning(); }
  // A bonus piece outlasts the match that made it.
  bool IsProtected() const;

  // A piece under wire only loses the wire, and an ingredient leaves only at the bottom.
  void DestroyItem(Blow blow = {});
  // For a swap of two bonus pieces: it has its own effect, or goes into the other's.
  void Fire();
  void Absorb();
  // Puts a piece of that kind and the same colour in its place.
  Item& ChangeType(ItemsTypes type);
  // Takes it off the board at once.
  void Release();

  // The reaction to an accepted swap, asked of the dragged piece.
  virtual void Check(Item& other);
  void Land();
  void BlockFalls();
  bool HasPlusFive() const { return hasPlusFive_; }

  Handle<Square> square;
  ItemsTypes nextType = ItemsTypes::NONE;  // What it leaves behind when it is destroyed.
  Handle<Component> marmaladeTarget;       // The flyer that is coming for it.
  bool falling = false;
  bool tutorialItem = false;
  bool tutorialUsableItem = false;

 protected:
  // Once it stands on its cell. A plain piece may get a five-second token.
  virtual void InitItem();
  // What its destruction does. The piece is removed when this ends.
  virtual Routine Destroy(Blow blow);
  // Counts the piece for the goals, runs the effect and removes it. Every destruction goes through
  // here, so none can stick.
  void Spend(Routine effect);
  // As the blow of this piece's own effect.
  Blow OwnBlow() const { return {.color = GetColor()}; }

 private:
  friend class FieldBoard;

  Routine RunEffect(Routine effect);
  Routine DestroyAfterStep(Blow blow);
  void DestroyBehaviour();
  Routine MatchOnLanding();

  Piece piece_;
  Handle<FieldBoard> field_;
  Handle<PieceView> view_;
  std::optional<GameBlocker> blocker_;
  RoutineHandle landing_;
  double protectedUntil_ = 0;
  bool destroying_ = false;
  bool isCollected_ = false;  // Its copy is flying to a goal.
  bool hasPlusFive_ = false;
};

using Items = std::vector<Handle<Item>>;

ItemsTypes RandomStripe();

}  // namespace mirt::match3
