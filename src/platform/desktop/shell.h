#pragma once

#include <memory>
#include <string>

namespace mirt::platform {

// Everything that reaches out of the game's window into the user's desktop.
class Shell {
 public:
  virtual ~Shell() = default;

  virtual bool OpenLink(const std::string& link) = 0;
  virtual bool CopyText(const std::string& text) = 0;
  virtual void PostNotice(const std::string& title, const std::string& text) = 0;
  virtual void RemoveNotices() = 0;
};

std::unique_ptr<Shell> MakeDesktopShell();
// For scripted play: agrees to everything and disturbs nobody.
std::unique_ptr<Shell> MakeSilentShell();

}  // namespace mirt::platform
