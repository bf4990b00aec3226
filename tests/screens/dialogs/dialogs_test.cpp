/*
 * Tests the two forms of dialog, the box that is tapped through and the bubble that a guide
 * speaks. Time moves only through RunFor, so each check falls at a chosen moment of the animation.
 * GB.listDialogs holds the open dialogs of both forms, and its size shows what was replaced or
 * closed.
 */
#include "core/ui/dialogs.h"

#include "core/audio/clips.h"
#include "screens/dialogs/dialog_box.h"
#include "screens/dialogs/mermaid.h"
#include "support/stage_test.h"

namespace mirt {
namespace {

using namespace UtilsMirt;
using DialogsTest = StageTest;

TEST_F(DialogsTest, BoxesShowEverySentenceOfEveryRecordDespiteExtraTaps) {
  int endings = 0;
  ShowDialogBox({GuideSays({"One", "Two"}), GuideSays({"Three"})}, true, true, nullptr,
                {MakeOwner(), [&] { ++endings; }});
  // "One" gets a single tap, "Two" and "Three" get three each: the surplus taps on "Two" must not
  // skip "Three", and those on "Three" must not run the ending twice.
  for (const auto& [sentence, taps] : {std::pair{"One", 1}, {"Two", 3}, {"Three", 3}}) {
    RunFor(0.8f);
    ASSERT_EQ(GB.listDialogs.size(), 1u);
    EXPECT_EQ(GB.listDialogs[0]->textContent->GetText(), sentence);
    for (int i = 0; i < taps; ++i) Tap("DialogBox");
  }
  RunFor(0.4f);
  EXPECT_EQ(endings, 1);
  EXPECT_THAT(GB.listDialogs, testing::IsEmpty());
}

TEST_F(DialogsTest, ABubbleMakesTheGuideTalkAndReplacesOnlyBubbles) {
  Mermaid& guide = BuildMermaid(ParentOrCanvas(), {});
  const auto say = [&](std::string sentence, Action then) -> Handle<DialogBubble> {
    return ShowDialogBubble(&guide, E_AnimationState::IdleTalk, E_AnimationState::Idle,
                            {GuideSays({std::move(sentence)})}, nullptr, std::move(then));
  };
  const auto first = say("Hello!!", [] { ADD_FAILURE() << "A dismissed dialog completed."; });
  EXPECT_EQ(guide.stateAnimation, E_AnimationState::IdleTalk);
  RunFor(0.6f);
  EXPECT_EQ(guide.stateAnimation, E_AnimationState::Idle);
  EXPECT_EQ(TimesPlayed(acSound_Dialog), 3);

  ShowDialogBox({GuideSays({"Box"})});
  say("Again", {});
  RunFor(0.6f);
  // The handle turns false once its bubble is gone. The two dialogs left are the box and the
  // second bubble.
  EXPECT_FALSE(first);
  EXPECT_EQ(GB.listDialogs.size(), 2u);
  DestroyAllDialogs();
  RunFor(0.6f);
  EXPECT_THAT(GB.listDialogs, testing::IsEmpty());
}

}  // namespace
}  // namespace mirt
