#pragma once

namespace mirt {

// What a won run earns: its score, diamonds, and the DNA in `GB.rewardDna`. The level-complete
// screen hands it over bit by bit, and nothing is handed over twice.
class Winnings {
 public:
  // Draws the rewards of the run in the tank. Once for each win.
  static Winnings OfRun();

  int Diamonds() const { return diamonds_; }
  // Adds that much of an adventure level's score to the player's, with its level-ups.
  void CountScoreUpTo(int score);
  // Counts the rest of the score, and stores and submits it.
  void StoreScore();
  void Double();
  // Adds that many of the diamonds to the player's, without storing them.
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
