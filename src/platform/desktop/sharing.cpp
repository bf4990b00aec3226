/*
 * Passes shared content to the panels as a sheet that can copy its text or save its picture. The
 * sheet owns the content and the reply, and its destruction ends the sharing.
 */
#include "platform/desktop/disk.h"
#include "platform/desktop/services.h"
#include "platform/panels.h"

namespace mirt::platform {
namespace {

class OpenSheet final : public ShareSheet {
 public:
  OpenSheet(Context& context, ShareContent content, Callback<ShareResult> done)
      : context_(context),
        content_(std::move(content)),
        closed_(context.answers, std::move(done), ShareResult::Cancelled) {}

  ~OpenSheet() override {
    // Sent only when the sheet goes away, so that a copy followed by a save still gives one
    // answer.
    if (isShared_) closed_.Send(ShareResult::Done);
  }

  const ShareContent& Content() const override { return content_; }

  bool CopyText() override {
    // A failed copy leaves isShared_ alone, so an earlier success still counts.
    if (content_.text.empty() || !context_->shell->CopyText(content_.text)) return false;
    context_->requests.Add("sharing", "copy-text", content_.text);
    isShared_ = true;
    return true;
  }

  std::string SavePicture() override {
    if (content_.png.empty()) return {};
    // The folder may not exist yet, since FindFolders creates none.
    MakeFolders(context_->folders.pictures);
    std::string path = UnusedPath(context_->folders.pictures + "/picture", ".png");
    if (!ReplaceFile(path, content_.png)) return {};
    context_->requests.Add("sharing", "save-picture", path);
    isShared_ = true;
    return path;
  }

 private:
  Handle<Context> context_;
  ShareContent content_;
  Reply<ShareResult> closed_;
  bool isShared_ = false;
};

class SheetSharing final : public Sharing {
 public:
  explicit SheetSharing(Context& context) : context_(context) {}

  bool IsAvailable() const override { return context_.panels != nullptr; }

  void Share(ShareContent content, Callback<ShareResult> done) override {
    // Recorded before the next line moves the content away.
    context_.requests.Add("sharing", content.composer.empty() ? "sheet" : "composer", content.text);
    // Made even when there are no panels: it is then destroyed as Share returns, with nothing
    // shared, and Done is not sent.
    auto sheet = std::make_unique<OpenSheet>(context_, std::move(content), std::move(done));
    if (IsAvailable()) context_.panels->ShowShareSheet(std::move(sheet));
  }

 private:
  Context& context_;
};

}  // namespace

std::unique_ptr<Sharing> MakeSharing(Context& context) {
  return std::make_unique<SheetSharing>(context);
}

}  // namespace mirt::platform
