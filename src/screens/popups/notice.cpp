/*
 * Passes the text to the gameplay toast for five seconds.
 */
#include "screens/popups/notice.h"

#include "core/ui/toast.h"

namespace mirt {

void Notify(std::string text) {
  constexpr float kSeconds = 5;
  UtilsMirt::ShowToastGameplay(std::move(text), kSeconds);
}

}  // namespace mirt
