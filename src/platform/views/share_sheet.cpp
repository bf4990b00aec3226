/*
 * Offers a text, a picture or both for sharing, with a preview and buttons to copy the one and
 * save the other. The panel component owns the sheet, which does the work, and turns each result
 * into a status line. Which buttons appear depends on what the content holds.
 */
#include <algorithm>

#include "engine/render/texture.h"
#include "kit/kit.h"
#include "platform/kit_panels.h"
#include "platform/views/panel_frame.h"

namespace mirt::platform {
namespace {

class SharePanel : public Component {
 public:
  SharePanel(std::unique_ptr<ShareSheet> sheet, PanelWords words)
      : sheet_(std::move(sheet)), words_(std::move(words)) {}

  void CopyText() { Report(sheet_->CopyText(), words_.textCopied); }

  void SavePicture() {
    const std::string path = sheet_->SavePicture();
    // An empty path means that saving failed. Otherwise the path ends the message, so the player
    // can see where the picture went.
    Report(!path.empty(), words_.pictureSaved + path);
  }

  Handle<Text> textStatus;
  Handle<Text> textLeave;

 private:
  void Report(bool isDone, const std::string& news) {
    textStatus->SetText(isDone ? news : words_.shareFailed);
    textStatus->SetStyle(textStatus->Style().Colored(isDone ? kit::kGreen : kit::kRed));
    // The first success turns the leaving button from cancel to close. A later failure changes the
    // status line but not this word.
    if (isDone) textLeave->SetText(words_.close);
  }

  std::unique_ptr<ShareSheet> sheet_;
  PanelWords words_;
};

// The largest size of that shape that fits in `room`.
Vec2 Fitted(const Bitmap& picture, Vec2 room) {
  // The tighter side decides: 1080 x 1920 in a room of 660 x 390 gives min(0.61, 0.20), so about
  // 219 x 390. A small picture is enlarged by the same rule. Neither side may be zero.
  const float scale = std::min(room.x / static_cast<float>(picture.width),
                               room.y / static_cast<float>(picture.height));
  return Vec2(picture.width, picture.height) * scale;
}

// The picture beside the text, or either alone in the middle. A composer that takes no text
// gets only the picture.
void AddPreview(SceneObject& panel, const std::string& text, std::optional<Bitmap> picture) {
  constexpr float kMargin = 20;
  constexpr Vec2 kBesideText{660, 390};
  SceneObject& inset = kit::Inset(panel, "Preview", ui::Inset(60, 110, 60, 270));
  // A picture that did not decode or has an empty side counts as none, which also keeps the
  // division in `Fitted` from meeting a zero.
  const bool hasPicture = picture && picture->width > 0 && picture->height > 0;
  if (!text.empty()) {
    kit::Label(inset, "Text", ui::Inset(hasPicture ? 720 : 40, 24, 40, 24), text,
               kit::kPanelText.Plain());
  }
  if (!hasPicture) return;
  const Vec2 room = text.empty() ? inset.GetRect().Size() - Vec2(2 * kMargin) : kBesideText;
  const Vec2 size = Fitted(*picture, room);
  // Beside text the picture is centred at 360 and at most 660 wide, so it ends by 690, short of
  // the text at 720.
  const Placement place =
      text.empty() ? ui::Centre().Sized(size.x, size.y) : ui::Left(360, 0).Sized(size.x, size.y);
  // Done while the bitmap is still here: the next line moves it into the texture.
  Premultiply(*picture);
  kit::Picture(inset, "Picture", place).SetTexture(std::make_shared<Texture>(std::move(*picture)));
}

}  // namespace

void KitPanels::ShowShareSheet(std::unique_ptr<ShareSheet> sheet) {
  const PanelWords words = supplies_.words();
  // Taken before the sheet moves into the panel, which leaves this pointer null. The sheet itself
  // stays where it is in memory, so the content can still be read below.
  const ShareContent& content = sheet->Content();
  const auto frame = PanelFrame("ShareSheet", {.size = {1440, 820}});
  auto& panel = frame.root.Add<SharePanel>(std::move(sheet), words);
  kit::Title(frame.panel, words.shareTitle);
  AddPreview(frame.panel, content.text, DecodePng(content.png));
  panel.textStatus =
      kit::Label(frame.panel, "Status", ui::BottomBand(222, 80, 60), {}, kit::kSmallText.Plain());

  constexpr Placement kButton = ui::Centre().Sized(400, 112);
  SceneObject& buttons = kit::Row(frame.panel, "Buttons", ui::BottomBand(115, 112), 36);
  panel.textLeave = kit::RedButton(buttons, "ButtonCancel", kButton, words.cancel)
                        .OnPress(frame.popup, &kit::Popup::Close)
                        .OnBackKey();
  if (!content.text.empty()) {
    kit::GreenButton(buttons, "ButtonCopy", kButton, words.copyText)
        .OnPress(panel, &SharePanel::CopyText);
  }
  if (content.png.empty()) return;
  kit::GreenButton(buttons, "ButtonSave", kButton, words.savePicture)
      .OnPress(panel, &SharePanel::SavePicture);
}

}  // namespace mirt::platform
