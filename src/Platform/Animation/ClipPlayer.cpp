/*
 * Advances the playing clip by the frame's time and samples it onto the component's object.
 * `playing` is both the current clip and the sign that there is one: `Play` sets it, `Stop` clears
 * it, and `Update` does nothing without it.
 */
#include "Platform/Animation/ClipPlayer.h"

#include <fmt/format.h>

namespace Platform {

void ClipPlayer::Declare(Fields& fields) {
    fields.Add("clips", clips);
    fields.Add("playAutomatically", playAutomatically);
}

void ClipPlayer::OnValidate() {
    CheckField(std::ranges::count(clips, nullptr) == 0, "clips", "a clip is missing");
    CheckField(!playAutomatically || !clips.empty(), "playAutomatically", "there is no clip to play");
    try {
        for (const auto& clip : clips) clip->CheckFits(GetObject());
    } catch (const ContentError& error) {
        // Reports a clip that does not fit as a problem of the `clips` field, keeping the clip's
        // own message.
        CheckField(false, "clips", error.what());
    }
}

void ClipPlayer::OnEnable() {
    // A clip started before enabling goes on instead of being replaced by the first one.
    if (playAutomatically && !playing) Play(clips.front()->Name());
}

void ClipPlayer::Update() {
    if (!playing) return;
    time += Time::Delta();
    // `Stop` clears `playing`, but the clip's last pose must still be sampled below, so a copy is
    // kept.
    const auto clip = playing;
    if (time >= clip->Length()) {
        // Carries the surplus over: with a length of 0.5, time 0.6 continues at 0.1.
        if (clip->IsLooping()) time = std::fmod(time, clip->Length());
        else Stop();
    }
    clip->Sample(GetObject(), time);
}

void ClipPlayer::FitLayout() {
    if (playAutomatically) clips.front()->Sample(GetObject(), clips.front()->Length());
}

std::shared_ptr<const AnimationClip> ClipPlayer::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &AnimationClip::Name);
    return found == clips.end() ? nullptr : *found;
}

void ClipPlayer::Play(std::string_view name) {
    // Sampled first, so that a clip which does not fit the object fails once rather than in every frame.
    auto clip = ClipNamed(name);
    clip->Sample(GetObject(), 0);
    playing = std::move(clip);
    time = 0;
}

void ClipPlayer::Sample(std::string_view name, float seconds) { ClipNamed(name)->Sample(GetObject(), seconds); }

std::shared_ptr<const AnimationClip> ClipPlayer::ClipNamed(std::string_view name) const {
    if (auto clip = FindClip(name)) return clip;
    throw ContentError(fmt::format("\"{}\" has no clip \"{}\"", GetObject().Name(), name));
}

}  // namespace Platform
