#pragma once

#include <string>

// What the screens that sell something have in common.
namespace mirt {

// Tells the player why something cannot be had, or that it now is theirs.
void Notify(std::string text);

// Both tell the player when they give false.
bool RequirePlayerLevel(int level);
bool PayDiamonds(int price);

// "1,500 Diamonds".
std::string DiamondsText(int amount);

// Keeps the second half of a double press from buying the next of something that sells repeatedly.
class RepeatGuard {
 public:
  bool IsBlocking() const;
  void Block();

 private:
  double openFrom_ = 0;
};

}  // namespace mirt
