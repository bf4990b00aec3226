#pragma once

#include <vector>

#include "core/state/behaviour_ids.h"
#include "core/state/table_records.h"
#include "engine/base/callback.h"

// Defined in screens/dialogs/.
namespace mirt {

class DialogBubble;
class Mermaid;
class SceneObject;

enum class DialogKind { Both = -1, Bubble, Box };

// Both openers show the records one after another and then run the action. The list is not empty.
// Without a parent they take the scene's canvas.
namespace UtilsMirt {

// A record's place is that of the bubble's centre, from the parent's. The tail points down.
DialogBubble& ShowDialogBubble(Mermaid* mermaid, E_AnimationState animState,
                               E_AnimationState animStateDefault, std::vector<M_Dialog> listDialogs,
                               SceneObject* rtParent = nullptr, Action actionOnCompleteFinal = {});
void ShowDialogBox(std::vector<M_Dialog> listDialogs, bool isBlockScreen = false,
                   bool isShowBg = false, SceneObject* rtParent = nullptr,
                   Action actionOnCompleteFinal = {});
// Their actions do not run.
void DestroyAllDialogs(DialogKind kind = DialogKind::Both);

// A record in which the guide speaks, with her name and picture.
M_Dialog GuideSays(std::vector<std::string> sentences);

}  // namespace UtilsMirt
}  // namespace mirt
