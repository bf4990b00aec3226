#pragma once

#include <string>

#include "screens/popups/notice.h"

// What the screens that sell something have in common.
namespace mirt {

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
