/*
 * Shows a list of dialogs one after another, in a bubble or in a box. Each call dismisses the
 * views of its own kind, takes the first dialog off the list and builds a view for it. The rest of
 * the list travels in the completion action, which calls the same function again until the list is
 * empty and the caller's final action runs.
 */
#include "core/ui/dialogs.h"

#include "core/resources/sprites.h"
#include "core/state/cs_screen.h"
#include "core/state/gb.h"
#include "core/ui/placing.h"
#include "screens/dialogs/dialog_box.h"
#include "screens/dialogs/mermaid.h"

namespace mirt::UtilsMirt {
namespace {

// The list must hold at least one dialog, since `at` throws std::out_of_range on an empty one.
M_Dialog TakeFirst(std::vector<M_Dialog>& dialogs) {
  M_Dialog first = std::move(dialogs.at(0));
  dialogs.erase(dialogs.begin());
  return first;
}

}  // namespace

DialogBubble& ShowDialogBubble(Mermaid* mermaid, E_AnimationState animState,
                               E_AnimationState animStateDefault, std::vector<M_Dialog> listDialogs,
                               SceneObject* rtParent, Action actionOnCompleteFinal) {
  DestroyAllDialogs(DialogKind::Bubble);
  Action rest;
  // Without a mermaid `rest` stays empty and the dialog runs with no animation.
  if (mermaid) {
    mermaid->SetAnimation(animState);
    rest = {*mermaid, [=] { mermaid->SetAnimation(animStateDefault); }};
  }

  const M_Dialog first = TakeFirst(listDialogs);
  DialogBubble& bubble = ShowPopupTemplate(BuildDialogBubble, rtParent);
  // Captures the list after TakeFirst, so it holds what is still to be shown.
  const auto showNext = [=, speaker = Handle<Mermaid>(mermaid),
                         parent = Handle<SceneObject>(rtParent)] {
    ShowDialogBubble(speaker, animState, animStateDefault, listDialogs, parent,
                     actionOnCompleteFinal);
  };
  // With three dialogs, the first call passes on two and the second one; the third finds the list
  // empty and hands over actionOnCompleteFinal.
  bubble.StartDialog(first, listDialogs.empty() ? actionOnCompleteFinal : Action(bubble, showNext),
                     rest);
  return bubble;
}

void ShowDialogBox(std::vector<M_Dialog> listDialogs, bool isBlockScreen, bool isShowBg,
                   SceneObject* rtParent, Action actionOnCompleteFinal) {
  DestroyAllDialogs(DialogKind::Box);
  const M_Dialog first = TakeFirst(listDialogs);
  DialogBox& box = ShowPopupTemplate(BuildDialogBox, rtParent);
  box.cgImageBg->alpha = isShowBg ? 1 : 0;
  box.goImageBg->SetActive(isBlockScreen);
  const auto showNext = [=, parent = Handle<SceneObject>(rtParent)] {
    ShowDialogBox(listDialogs, isBlockScreen, isShowBg, parent, actionOnCompleteFinal);
  };
  box.StartDialog(first, listDialogs.empty() ? actionOnCompleteFinal : Action(box, showNext), {});
}

void DestroyAllDialogs(DialogKind kind) {
  // Empty handles go first, because the loop below calls each view without checking it.
  std::erase_if(GB.listDialogs, [](const auto& view) { return !view; });
  for (DialogBubble* view : GB.listDialogs) {
    if (kind == DialogKind::Both || kind == view->Kind()) view->Dismiss();
  }
}

M_Dialog GuideSays(std::vector<std::string> sentences) {
  return {.name = CS::NAME_MERMAID,
          .sentences = std::move(sentences),
          .sprite = ManagerResource::spriteTalker_Mermaid};
}

}  // namespace mirt::UtilsMirt
