#pragma once

#include <string_view>

#include "engine/render/drawable.h"
#include "match3/level/kinds.h"

namespace mirt {
class ClipPlayer;
class Particles;
class SpriteView;
class Text;
}  // namespace mirt

namespace mirt::match3 {

// The look of a piece of any kind. The rules move its object, and its clips move the body below.
class PieceView : public Component {
 public:
  static SceneObject& Build(SceneObject& parent);

  // Forgets all that the piece before did to it.
  void Reset(Piece piece);
  void Show(Piece piece);
  void Hide();
  // A clip of match3/piece.clips. The kind's idle clip follows, but for those that end the piece.
  void Play(std::string_view clip);
  // Out by that offset and back, in a shock wave.
  void Push(Vec2 offset, float delay);
  void SetSorting(Sorting sorting);
  // While it slides in it shows only over the board's cells.
  void SetMasked(bool isMasked);
  void ShowTimer(int moves, bool isUrgent);
  void ShowPlusFive();

 private:
  void PlayIdle();

  Handle<SceneObject> body_;
  Handle<ClipPlayer> clips_;
  Handle<Particles> glow_;
  Handle<SpriteView> marker_;
  Handle<SpriteView> sprite_;
  Handle<Text> timer_;
  Handle<SpriteView> token_;
  Handle<Text> tokenLabel_;
  ItemsTypes type_ = ItemsTypes::NONE;
};

}  // namespace mirt::match3
