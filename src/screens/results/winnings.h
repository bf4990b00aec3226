#pragma once

namespace mirt {

// What a won run earns: its score, diamonds, and the DNA in `GB.rewardDna`. The win owes the
// rewards (`GB.rewardOwed`), and the chest and the level-complete screen hand them over bit by bit,
// from that record, so that nothing is handed over twice or lost to a kill.
class Winnings {
 public:
  // Draws the rewards of the run in the tank and owes them, the chest's diamonds too. In the frame
  // of the win, once for each win.
  static void Owe();
  // What the level-complete screen shows and hands over.
  static Winnings OfRun();

  int Diamonds() const { return diamonds_; }
  // Adds that much of an adventure level's score to the player's, with its level-ups.
  void CountScoreUpTo(int score);
  // Counts the rest of the score, and stores and submits it.
  void StoreScore();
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
