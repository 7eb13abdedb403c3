#pragma once

#include <memory>

#include "Platform/Audio/AudioOutput.h"
#include "Platform/Scene/Component.h"

namespace Platform {

/// Plays one clip at a time. Its state follows the Runtime's clock, so it is the same with and without a device.
class AudioSource : public Component {
public:
    /// Starts the clip from its beginning, in place of the one playing. A disabled source plays nothing.
    void Play(std::shared_ptr<const AudioClip> newClip, float volume = 1, bool looping = false);
    /// Plays the clip once it has loaded, unless the load fails or the source is paused or stopped meanwhile.
    void PlayWhenLoaded(const AssetHandle<const AudioClip>& load, float volume, bool looping);
    void Pause();
    /// Goes on from where `Pause` held the clip. Does nothing to a source that is not paused.
    void UnPause();
    void Stop();

    /// False while paused, and once a clip that does not loop has run out.
    bool IsPlaying() const;
    bool IsPaused() const { return state == State::Paused; }
    /// Seconds into the clip; 0 when it is neither playing nor paused.
    double PlaybackTime() const;

    /// The clip played last, and whether it loops.
    const std::shared_ptr<const AudioClip>& Clip() const { return clip; }
    bool IsLooping() const { return loop; }

    void OnDisable() override { Stop(); }
    void OnApplicationPause(bool) override { HoldVoice(); }

private:
    enum class State { Stopped, Started, Paused };

    double Elapsed() const;
    /// The voice is also held while the app is in the background.
    void HoldVoice();

    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    State state = State::Stopped;
    double startedAt = 0, pausedAt = 0;
    /// Counts pauses and stops, by which a start that waits for its clip learns that it is no longer wanted.
    unsigned interruptions = 0;
    std::unique_ptr<AudioVoice> voice;
};

}  // namespace Platform
