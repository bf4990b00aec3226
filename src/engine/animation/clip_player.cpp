/*
 * Plays named clips on an object and on those below it by laying tracks over a rest pose. Play
 * binds the tracks to their objects and records that pose; OnAnimate advances the playhead, and
 * Apply writes the sampled values through Target::Set. Stop writes neutral values, which brings
 * the recorded pose back. A clip therefore starts from the rest pose and not from where the last
 * one left off.
 */
#include "engine/animation/clip_player.h"

#include "engine/base/log.h"
#include "engine/render/surround.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/group.h"

namespace mirt {
namespace {

template <class T>
T SampleOr(const std::optional<Track<T>>& track, float seconds, T rest) {
  return track ? track->Sample(seconds) : rest;
}

}  // namespace

// The name is interned because it is kept and played again whenever the component is enabled.
ClipPlayer::ClipPlayer(ClipsName clips, std::string_view firstClip)
    : clips_(FindClips(clips)), firstClip_(Intern(firstClip)) {}

void ClipPlayer::OnEnable() {
  if (!firstClip_.empty()) Play(firstClip_);
}

void ClipPlayer::Play(std::string_view clip) {
  // Must come before Bind, or a pose from the middle of a clip would be recorded as the rest pose.
  Stop();
  clip_ = clips_ ? clips_->Find(clip) : nullptr;
  if (!clip_) return LogError("\"{}\" has no clip \"{}\"", Object().Path(), clip);
  playhead_ = Playhead(clip_->name, clip_->duration, clip_->events, clip_->loops);
  for (const ObjectTracks& tracks : clip_->targets) Bind(tracks);
  // Shows the start of the clip at once, without waiting for the next OnAnimate.
  Apply();
}

void ClipPlayer::Stop() {
  for (const Target& target : targets_) target.Set({}, 0, {1, 1}, kWhite);
  targets_.clear();
  clip_ = nullptr;
  playhead_ = {};
}

void ClipPlayer::Seek(float seconds) {
  playhead_.Seek(seconds);
  Apply();
}

void ClipPlayer::OnAnimate() {
  if (!IsPlaying()) return;
  std::vector<ClipNotice> notices;
  playhead_.Advance(FrameSeconds(clock) * timeScale, notices);
  Apply();
  if (playhead_.IsFinished() && !clip_->next.empty()) Play(clip_->next);
  // Sent last, because a listener may itself call Play or Stop and change the targets. A following
  // clip may have begun by now, while onComplete still names the one that ended. A notice without
  // an event marks that end.
  for (const auto& [clip, event] : notices)
    event.empty() ? onComplete.Emit(clip) : onEvent.Emit(event);
}

void ClipPlayer::Bind(const ObjectTracks& tracks) {
  SceneObject* object = tracks.path == "." ? &Object() : Object().Find(tracks.path);
  // A missing object costs just its own tracks; the rest of the clip still plays.
  if (!object) {
    return LogError("The clip \"{}\" finds no \"{}\" below \"{}\"", clip_->name, tracks.path,
                    Object().Path());
  }
  auto* drawable = object->Get<Drawable>();
  // An alpha track on an object without a Drawable needs a Group to act on, so one is added.
  auto* group =
      tracks.alpha && !drawable ? &object->GetOrAdd<ui::Group>() : object->Get<ui::Group>();
  Color color = drawable ? drawable->color : kWhite;
  // The rest alpha is read from the group where there is one, which is also where Set writes it.
  if (group) color.a = group->alpha;
  targets_.push_back({&tracks, object, drawable, group, SurroundOf(*object).PixelSize(),
                      object->LocalPosition(), object->Rotation(), object->Scale(), color});
}

void ClipPlayer::Apply() const {
  const float time = playhead_.Time();
  for (const Target& target : targets_) {
    const ObjectTracks& tracks = *target.tracks;
    target.Set(SampleOr(tracks.move, time, {}), SampleOr(tracks.rotate, time, 0.0f),
               SampleOr(tracks.scale, time, {1, 1}),
               SampleOr(tracks.color, time, kWhite).WithAlpha(SampleOr(tracks.alpha, time, 1.0f)));
  }
}

void ClipPlayer::Target::Set(Vec2 move, float degrees, Vec2 stretch, Color tint) const {
  if (!object) return;
  // Values are combined with the recorded pose, not with those of the last frame, so nothing piles
  // up: a rest rotation of 30 and a track at 15 give 45 however often this runs. Properties
  // without a track are left to other code.
  if (tracks->move) object->SetLocalPosition(position + move * pixelSize);
  if (tracks->rotate) object->SetRotation(rotation + degrees);
  if (tracks->scale) object->SetScale(scale * stretch);
  // Keeps the drawable's present alpha, so that a colour track does not disturb a fade.
  if (tracks->color && drawable) drawable->color = (color * tint).WithAlpha(drawable->color.a);
  // A rest alpha of 0.5 and a track at 0.5 give 0.25, written to the group if there is one and
  // otherwise to the drawable.
  if (tracks->alpha && (group || drawable))
    (group ? group->alpha : drawable->color.a) = color.a * tint.a;
}

}  // namespace mirt
