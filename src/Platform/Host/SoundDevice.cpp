/*
 * Plays clips through SDL_mixer, each voice on its own channel. Short clips are decoded whole and
 * kept by address; long ones share the mixer's single music stream, which passes to whichever
 * voice starts one last. Voices share ownership of the mixer, so the device stays open until the
 * last of them is gone. All mixed sound passes through the limiter on its way out.
 */
#include "Platform/Host/SoundDevice.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "Platform/Assets/Content.h"
#include "Platform/Audio/AudioOutput.h"
#include "Platform/Audio/Limiter.h"
#include "Platform/Host/SdlHandles.h"

namespace Platform {
namespace {

constexpr int SampleRate = 44100;
// At 44100 frames a second this is about 23 ms of sound per buffer.
constexpr int BufferFrames = 1024;
/// A longer clip is decoded as it plays. The mixer can do that for one clip at a time.
constexpr double LongestHeldSeconds = 10;

using Chunk = std::unique_ptr<Mix_Chunk, SdlDeleter<Mix_FreeChunk>>;
using Music = std::unique_ptr<Mix_Music, SdlDeleter<Mix_FreeMusic>>;

bool IsStreamed(const AudioClip& clip) { return clip.Length() > LongestHeldSeconds; }

// The stream refers to the clip's bytes without copying them, so the clip must live as long as
// anything reads from it. The loaders close the stream themselves, as they are passed `SDL_TRUE`.
SDL_RWops* Open(const AudioClip& clip) {
    return SDL_RWFromConstMem(clip.Encoded().data(), static_cast<int>(clip.Encoded().size()));
}

/// The open device. It mixes in floats, which can exceed full scale unharmed until the limiter has seen them.
class Device {
public:
    Device() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw SdlError("No sound device");
        if (Mix_OpenAudioDevice(SampleRate, AUDIO_F32SYS, 2, BufferFrames, nullptr, 0) != 0) {
            // The reason is taken down before the shutdown, which may change SDL's last error. The
            // destructor does not run after a throw here, so the subsystem has to be closed by
            // hand.
            const auto error = SdlError("No sound device");
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            throw error;
        }
        // The mixer's audio thread calls this with a pointer to the member, which is why a
        // `Device` must not be copied or moved.
        Mix_SetPostMix(Limit, &limiter);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        // The callback is unhooked first, so that it cannot run on a limiter that is about to be
        // destroyed.
        Mix_SetPostMix(nullptr, nullptr);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

private:
    static void Limit(void* limiter, Uint8* bytes, int size) {
        // The size comes in bytes: 8192 of them are 2048 floats, or 1024 frames of two channels.
        static_cast<Limiter*>(limiter)->Process({reinterpret_cast<float*>(bytes), size / sizeof(float)});
    }

    Limiter limiter{SampleRate};
};

/// Gives each voice a channel of its own, and lends the one stream to the voice that asked for it last.
class Mixer : public AudioOutput, public std::enable_shared_from_this<Mixer> {
public:
    std::unique_ptr<AudioVoice> CreateVoice() override;

    void Preload(const std::string& folder) {
        // These loads bypass `Assets`, so that the game's own take as many frames as they do without a device.
        for (const std::string& address : Content::Get().List(folder)) {
            try {
                // The clip may go right after this, since a chunk holds decoded samples of its
                // own.
                if (const auto clip = AudioClip::Load(address); !IsStreamed(*clip)) Decoded(address, *clip);
            } catch (const ContentError& error) {
                LogWarning(error.what());
            }
        }
    }

    void Play(int channel, const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
        // This also gives up the stream if this channel had it, so that a short clip is not taken
        // for the stream later.
        Stop(channel);
        // Volume 0.5 becomes 64 of 128.
        const int level = static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
        const int repeats = loop ? -1 : 0;
        if (IsStreamed(*clip)) {
            // Assigning to `stream` replaces its clip before its music, so the old music is freed
            // beforehand, while its bytes still exist. Another voice that held the stream falls
            // silent.
            stream.music.reset();
            stream = {channel, clip, Music(Mix_LoadMUS_RW(Open(*clip), SDL_TRUE))};
            Mix_VolumeMusic(level);
            if (!stream.music || Mix_PlayMusic(stream.music.get(), repeats) != 0) Warn(clip->Address());
        } else if (Mix_Chunk* chunk = Decoded(clip->Address(), *clip)) {
            Mix_Volume(channel, level);
            Mix_PlayChannel(channel, chunk, repeats);
        }
    }

    void SetPaused(int channel, bool paused) const {
        if (stream.channel == channel) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        else paused ? Mix_Pause(channel) : Mix_Resume(channel);
    }

    void Stop(int channel) {
        Mix_HaltChannel(channel);
        // Without a stream this is -1, which matches no voice, since channels count from 0.
        if (stream.channel != channel) return;
        stream.music.reset();
        stream = {};
    }

    void Release(int channel) {
        Stop(channel);
        freeChannels.push_back(channel);
    }

private:
    struct Stream {
        int channel = -1;
        /// The music reads from the clip's bytes, so it has to go first.
        std::shared_ptr<const AudioClip> clip;
        Music music;
    };

    static void Warn(const std::string& address) { LogWarning(SdlError(address + " cannot be played").what()); }

    /// Null for a clip that cannot be decoded.
    Mix_Chunk* Decoded(const std::string& address, const AudioClip& clip) {
        // A failed decode stays in the map as null, so a broken clip is warned about once and not
        // tried again.
        const auto [entry, isNew] = chunks.try_emplace(address);
        if (isNew) {
            entry->second.reset(Mix_LoadWAV_RW(Open(clip), SDL_TRUE));
            if (!entry->second) Warn(address);
        }
        return entry->second.get();
    }

    // Declared first and so destroyed last: chunks and music are freed while the mixer is still
    // open.
    Device device;
    std::unordered_map<std::string, Chunk> chunks;
    Stream stream;
    int channelCount = 0;
    std::vector<int> freeChannels;
};

// A channel number with a share in the mixer. The channel is stopped and handed back when the
// voice is destroyed.
class MixerVoice : public AudioVoice {
public:
    MixerVoice(std::shared_ptr<Mixer> mixer, int channel) : mixer(std::move(mixer)), channel(channel) {}
    ~MixerVoice() override { mixer->Release(channel); }

    void Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override {
        mixer->Play(channel, clip, volume, loop);
    }
    void SetPaused(bool paused) override { mixer->SetPaused(channel, paused); }
    void Stop() override { mixer->Stop(channel); }

private:
    std::shared_ptr<Mixer> mixer;
    int channel;
};

std::unique_ptr<AudioVoice> Mixer::CreateVoice() {
    // Channels grow only when none is free, so their number is the most voices that ever lived at
    // once.
    if (freeChannels.empty()) {
        freeChannels.push_back(channelCount++);
        Mix_AllocateChannels(channelCount);
    }
    // The channel leaves the free list only once the voice exists, so it is not lost if the
    // creation throws.
    auto voice = std::make_unique<MixerVoice>(shared_from_this(), freeChannels.back());
    freeChannels.pop_back();
    return voice;
}

}  // namespace

bool AttachSoundDevice(const std::string& clipFolder) {
    std::shared_ptr<Mixer> mixer;
    try {
        mixer = std::make_shared<Mixer>();
    } catch (const std::runtime_error& error) {
        LogInfo(error.what());
        return false;
    }
    // Decoding comes before the mixer is put in place, so the first sounds find their chunks
    // ready.
    mixer->Preload(clipFolder);
    AudioOutput::Replace(std::move(mixer));
    return true;
}

}  // namespace Platform
