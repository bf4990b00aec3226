#pragma once

#include "match3/pieces/item.h"

// The pieces that do more than vanish.
namespace mirt::match3 {

// The component for a piece of that kind.
Item& AddItem(SceneObject& object, ItemsTypes type);

// Clears its row or its column.
class ItemStriped : public Item {
 public:
  void Check(Item& other) override;

 private:
  Routine Destroy(Blow blow) override;
  Routine CheckStripes();
  Routine CheckStripePackage(Handle<Item> package);
  void Sweep(Coord through, bool isHorizontal);
  Routine Finish();
};

// Blows up the 3 x 3 cells around it.
class ItemPackage : public Item {
 public:
  void Check(Item& other) override;

 private:
  Routine Destroy(Blow blow) override;
  void PushRings() const;
};

// The colour bomb.
class ItemMulticolor : public Item {
 public:
  void Check(Item& other) override;

 private:
  Routine Destroy(Blow blow) override;
  Routine ClearColor(int color);
  Routine SetTypeByColor(Piece model);
  Routine DestroyDoubleMulticolor();
  Routine DestroyColor(int color, Items converted = {});
  Routine DestroyLater(Handle<Item> item, Blow blow);
  Routine HitLater(Square* target);
  Routine SmoothDestroy();
  void Charge();
  void Strike(Item& item);

  bool jellySpread_ = false;
};

// Launches flyers, which seek what helps the goals most.
class ItemMarmalade : public Item {
 public:
  void Check(Item& other) override;

 private:
  void InitItem() override;
  Routine Destroy(Blow blow) override;
  // The flyers turn their targets into `cargo` before they destroy them.
  Routine Launch(ItemsTypes cargo, bool setJelly);

  std::vector<Coord> targets_;
};

// Loses the level when its moves run out.
class ItemTimeBomb : public Item {
 public:
  static std::vector<Handle<ItemTimeBomb>> AllOn(const FieldBoard& board);

  int Timer() const { return timer_; }
  void SetTimer(int moves);
  Routine ExlodeAnimation();

 private:
  void InitItem() override;
  Routine Destroy(Blow blow) override;
  void OnTurnEnd();

  int timer_ = 0;
};

}  // namespace mirt::match3
