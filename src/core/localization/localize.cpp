/*
 * Ties a label to its wording through a component on the label's object, which runs the wording
 * again on each LanguageChanged.
 */
#include "core/localization/localize.h"

#include "engine/scene/scene_object.h"

namespace mirt {
namespace {

class LocalizedText : public Component {
 public:
  LocalizedText() { LanguageChanged().Connect(*this, &LocalizedText::Write); }

  void Write() const { label->SetText(wording()); }

  Handle<Text> label;
  Wording wording;
};

}  // namespace

Text& Localize(Text& label, Wording wording) {
  // One binding serves an object, so a second call replaces the wording instead of leaving two
  // that write in turn.
  auto& binding = label.Object().GetOrAdd<LocalizedText>();
  binding.label = label;
  binding.wording = std::move(wording);
  binding.Write();
  return label;
}

kit::ButtonParts Localize(kit::ButtonParts button, Wording wording) {
  Localize(*button.label, std::move(wording));
  return button;
}

void LocalizeUnlessGiven(Text& label, Term usual, std::string given) {
  Localize(label, [usual, given = std::move(given)] { return given.empty() ? usual() : given; });
}

}  // namespace mirt
