#pragma once

#include <string>

#include "engine/scene/rect.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "kit/style.h"

namespace mirt::kit {

// Shows how far something has come.
class Bar : public Component {
 public:
  Bar(ui::Image& fill, Text& label) : fill_(fill), label_(label) {}

  // Kept between 0 and 1.
  void SetFraction(float fraction);
  float Fraction() const { return fraction_; }
  // Also writes "value/goal" on the bar. A goal of 0 leaves it empty.
  void SetProgress(int value, int goal);
  void SetTone(Tone tone);
  Text& Label() const { return *label_; }

  void OnLateFrame() override { SetFraction(fraction_); }

 private:
  Handle<ui::Image> fill_;
  Handle<Text> label_;
  float fraction_ = 0;
};

// 400 x 48 unless sized.
Bar& ProgressBar(SceneObject& parent, std::string name, const Placement& place,
                 Tone tone = Tone::Green);

// Stars, of which the first few are lit.
class Stars : public Component {
 public:
  void SetLit(int count);
  // Lights one more with a bounce.
  void LightNext();
  int Lit() const { return lit_; }

 private:
  int lit_ = 0;
};

// The stars are as large as the place is high: 96 unless sized.
Stars& StarRow(SceneObject& parent, std::string name, const Placement& place, int count = 3);

}  // namespace mirt::kit
