#include "core/ui/toast.h"
#include "engine/text/typewriter.h"
#include "kit/kit.h"

namespace mirt {

ToastGameplay& BuildToastGameplay(SceneObject& parent) {
  SceneObject& root = parent.AddChild("ToastGameplay", ui::Bottom(0, 70).Sized(1900, 50));
  root.SetActive(false);
  root.Add<ui::Group>().takesPointer = false;
  auto& toast = root.Add<ToastGameplay>();
  toast.imageGlass = kit::Glass(root, "Glass", ui::Centre()).Get<ui::Image>();
  // Taller than the toast, so that a long text can take a second line.
  toast.textContent =
      kit::Label(root, "Text", ui::Inset(60, -26, 60, -26), {}, kit::kPictureText.Sized(44));
  toast.typewriter = toast.textContent->Object().Add<Typewriter>();
  return toast;
}

}  // namespace mirt
