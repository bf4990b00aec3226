/*
 * Builds the language popup with one flag button for each entry of Languages(). The buttons are
 * collected in PopupLanguage::buttons, through which ShowLanguage marks the chosen one. Title and
 * OK are built without text, as ShowLanguage fills them in.
 */
#include "core/localization/localization.h"
#include "kit/kit.h"
#include "screens/settings/language_flag.h"
#include "screens/settings/popup_language.h"

namespace mirt {
namespace {

ButtonLanguage AddButton(SceneObject& grid, PopupLanguage& owner, const LanguageInfo& language) {
  kit::CellButton& cell = kit::Cell(grid, "Button_" + std::string(language.code));
  kit::Picture(cell.Face(), "Flag", ui::Top(0, -72).Sized(138, 92), FlagOf(language.code));
  kit::Label(cell.Face(), "Name", ui::BottomBand(50, 56, 16), std::string(language.nativeName),
             kit::kPanelText.Sized(36).OnOneLine());
  // The code is kept here and in ButtonLanguage as a view, not as a string of its own, so the text
  // in the language table must outlive the popup.
  cell.OnPress(owner, [&owner, code = language.code] { owner.ActionButtonLanguage(code); });
  return {language.code, cell};
}

}  // namespace

PopupLanguage& BuildPopupLanguage(SceneObject& parent) {
  const auto frame =
      kit::PopupFrame(parent, "PopupLanguage",
                      {.size = {1300, 930}, .motion = {.panelIn = 0.4f, .panelOut = 0.35f}});
  auto& popup = frame.root.Add<PopupLanguage>();
  popup.popup = frame.popup;
  popup.goPopup = frame.panel;
  popup.textTitle = kit::Title(frame.panel);

  SceneObject& grid = frame.panel.AddChild("Languages", ui::Inset(50, 100, 50, 180));
  // Four columns take 4 * 280 + 3 * 16 = 1168 of the 1200 between the side insets; a wider cell or
  // gap soon runs over.
  grid.Add<ui::Grid>(ui::GridOptions{.cell = {280, 204}, .spacing = {16, 14}, .columns = 4});
  for (const LanguageInfo& language : Languages()) {
    popup.buttons.push_back(AddButton(grid, popup, language));
  }

  popup.textButtonOK = kit::GreenButton(frame.panel, "ButtonOk", ui::Bottom(0, 108))
                           .OnPress(popup, &PopupLanguage::ActionButtonOk);
  return popup;
}

}  // namespace mirt
