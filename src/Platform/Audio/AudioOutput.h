#pragma once

#include <memory>

#include "Platform/Audio/AudioClip.h"

namespace Platform {

/// Sounds one clip at a time, and falls silent when it is dropped. It reports nothing back, so that a device
/// cannot change the course of a game.
class AudioVoice {
public:
    virtual ~AudioVoice() = default;

    /// Replaces whatever the voice was playing.
    virtual void Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual void Stop() = 0;
};

/// Where the sound goes.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual std::unique_ptr<AudioVoice> CreateVoice() = 0;

    /// The current Runtime's output: a silent one, unless it was replaced.
    static AudioOutput& Current();
    /// To be called before anything plays: a source keeps the voice it has.
    static void Replace(std::shared_ptr<AudioOutput> output);
};

}  // namespace Platform
