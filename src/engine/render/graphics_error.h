#pragma once

#include <stdexcept>

namespace mirt {

// Nothing can be shown on this machine. The message is one line, fit for the player.
class GraphicsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace mirt
