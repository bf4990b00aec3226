/*
 * Puts together a mailto link from the publisher's address, the game's name and version and a few
 * facts about the device, and opens it through the platform's links.
 */
#include "screens/menu/support_mail.h"

#include <fmt/core.h>

#include "core/state/cs_screen.h"
#include "core/state/cs_services.h"
#include "platform/device.h"
#include "platform/links.h"
#include "platform/platform.h"

namespace mirt {

bool HasSupportAddress() { return !CS::PUBLISHER_EMAIL.empty(); }

std::string SupportMailLink() {
  const platform::DeviceDescription device = platform::DescribeDevice();
  const std::string subject =
      fmt::format("Game Support -- {} {}", CS::APP_NAME, platform::AppVersion());
  const std::string body =
      fmt::format("OS: {} \nName: {} \nModel: {} \nScreen: {}x{}\n------------------------\n\n",
                  device.system, device.name, device.model, CS::SCREEN_WIDTH, CS::SCREEN_HEIGHT);
  // Subject and body are escaped because spaces, line breaks or an ampersand in a device's name
  // would otherwise break the link apart.
  return fmt::format("mailto:{}?subject={}&body={}", CS::PUBLISHER_EMAIL,
                     platform::EscapeForLink(subject), platform::EscapeForLink(body));
}

void OpenSupportMail() { platform::Services().GetLinks().Open(SupportMailLink()); }

}  // namespace mirt
