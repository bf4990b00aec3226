#pragma once

namespace mirt {

// What a won run earns: its score, diamonds, and the DNA in `GB.rewardDna`. The win stores the
// player's total and best scores and owes the rest (`GB.rewardOwed`), and the chest and the
// level-complete screen hand it over bit by bit, from that record, so that nothing is handed over
// twice or lost to a kill.
class Winnings {
 public:
  // Draws the rewards of the run in the tank, stores the scores and owes the rest, the chest's
  // diamonds too, and asks for a synchronisation. In the frame of the win, once for each win.
  static void Owe();
  // What the level-complete screen shows and hands over.
  static Winnings OfRun();

  int Diamonds() const { return diamonds_; }
  // Counts that much of an adventure level's score into the player's, from what the win owes, with
  // its level-ups.
  void CountScoreUpTo(int score);
  // Counts the rest of it.
  void CountRestOfScore();
  // Once, while the offer stands.
  bool Double();
  // Hands over that many of the diamonds in all, from what the win owes.
  void PayUpTo(int diamonds);
  // Hands over and stores all that is left.
  void Settle();

 private:
  int diamonds_ = 0;
  int counted_ = 0;
  int paid_ = 0;
  bool owesScore_ = false;
  bool owesRewards_ = false;
};

}  // namespace mirt
