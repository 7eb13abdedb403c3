/*
 * Works out what is playing from clock times alone; the voice is told what to do and never asked.
 * `Play` sets the clip, the start time and the voice together, so any state but Stopped implies
 * that a clip and a voice exist. A clip that runs out stays Started, and `IsPlaying` tells by its
 * length.
 */
#include "Platform/Audio/AudioSource.h"

#include <cmath>

namespace Platform {
namespace {

double Now() { return Runtime::Current().clock.unscaledNow; }

}  // namespace

void AudioSource::Play(std::shared_ptr<const AudioClip> newClip, float volume, bool looping) {
    if (!newClip || !IsActiveAndEnabled()) return;
    clip = std::move(newClip);
    loop = looping;
    state = State::Started;
    startedAt = Now();

    if (!voice) voice = AudioOutput::Current().CreateVoice();
    voice->Play(clip, volume, loop);
    HoldVoice();
}

void AudioSource::PlayWhenLoaded(const AssetHandle<const AudioClip>& load, float volume, bool looping) {
    if (load.IsDone()) return Play(load.Result(), volume, looping);
    // The callback may outlive the source, so it holds a `Ref` and compares the count taken now.
    load.OnCompleted([self = Ref(this), asked = interruptions, volume, looping](auto loaded) {
        if (self && self->interruptions == asked) self->Play(std::move(loaded), volume, looping);
    });
}

void AudioSource::Pause() {
    // Counted before the early return, so that a start still waiting for its clip is called off
    // too.
    ++interruptions;
    if (!IsPlaying()) return;
    state = State::Paused;
    pausedAt = Now();
    HoldVoice();
}

void AudioSource::UnPause() {
    if (!IsPaused()) return;
    state = State::Started;
    // Started at 10, paused at 13 and resumed at 20, the start moves to 17, so 3 seconds have
    // still elapsed.
    startedAt += Now() - pausedAt;
    HoldVoice();
}

void AudioSource::Stop() {
    ++interruptions;
    if (std::exchange(state, State::Stopped) != State::Stopped) voice->Stop();
}

bool AudioSource::IsPlaying() const { return state == State::Started && (loop || Elapsed() < clip->Length()); }

double AudioSource::PlaybackTime() const {
    return IsPlaying() || IsPaused() ? std::fmod(Elapsed(), clip->Length()) : 0;
}

double AudioSource::Elapsed() const { return (IsPaused() ? pausedAt : Now()) - startedAt; }

void AudioSource::HoldVoice() {
    if (voice) voice->SetPaused(IsPaused() || Runtime::Current().IsInBackground());
}

}  // namespace Platform
