/*
 * Reaches the desktop through SDL for links and the clipboard and through libnotify for notices,
 * or, in the silent shell, does nothing and reports success. The desktop shell logs failures, and
 * holds one notification object that it reuses until it is destroyed.
 */
#include "platform/desktop/shell.h"

#include <SDL.h>
#include <libnotify/notify.h>

#include "engine/base/log.h"

namespace mirt::platform {
namespace {

class DesktopShell final : public Shell {
 public:
  ~DesktopShell() override {
    // The notice is released before the library that it belongs to is shut down.
    if (notice_) g_object_unref(notice_);
    if (notify_is_initted()) notify_uninit();
  }

  bool OpenLink(const std::string& link) override {
    if (SDL_OpenURL(link.c_str()) == 0) return true;
    LogWarning("The link {} cannot be opened: {}", link, SDL_GetError());
    return false;
  }

  bool CopyText(const std::string& text) override {
    if (SDL_SetClipboardText(text.c_str()) == 0) return true;
    LogWarning("The text cannot be copied: {}", SDL_GetError());
    return false;
  }

  // A new notice takes the place of the last, so that they do not pile up.
  void PostNotice(const std::string& title, const std::string& text) override {
    // The library is started with the first notice, so a game that posts none does without it.
    if (!notice_) {
      notify_init("mirt-brask");
      notice_ = notify_notification_new(title.c_str(), nullptr, nullptr);
    }
    notify_notification_update(notice_, title.c_str(), text.c_str(), nullptr);
    GError* error = nullptr;
    // A failure that comes without an error leaves nothing to log or to free.
    if (notify_notification_show(notice_, &error) || !error) return;
    LogWarning("A notification cannot be shown: {}", error->message);
    g_error_free(error);
  }

  void RemoveNotices() override {
    // The object is kept after closing, so that PostNotice can show it again.
    if (notice_) notify_notification_close(notice_, nullptr);
  }

 private:
  NotifyNotification* notice_ = nullptr;
};

class SilentShell final : public Shell {
 public:
  bool OpenLink(const std::string&) override { return true; }
  bool CopyText(const std::string&) override { return true; }
  void PostNotice(const std::string&, const std::string&) override {}
  void RemoveNotices() override {}
};

}  // namespace

std::unique_ptr<Shell> MakeDesktopShell() { return std::make_unique<DesktopShell>(); }
std::unique_ptr<Shell> MakeSilentShell() { return std::make_unique<SilentShell>(); }

}  // namespace mirt::platform
