#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "Platform/Audio/Limiter.h"
#include "Platform/Host/SoundDevice.h"
#include "Scripts/Global/Audio/AudioFixture.h"

namespace Qorbel::Lumvark::Global {
namespace {

using enum AudioClipType;
using Samples = std::vector<float>;

float Peak(const Samples& samples) {
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

/// Listens to the real mixer through SDL's disk driver, which writes the device's samples to a file.
class RecordingTest : public AudioFixture {
protected:
    static constexpr float Audible = 0.05f;

    ~RecordingTest() override {
        for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY"}) unsetenv(name);
    }

    bool Attach(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", tape.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "4", 1);
        const bool attached = AttachSoundDevice();
        SpawnManager();
        return attached;
    }

    /// What is heard from just before the action until half a second after its frame.
    Samples During(const std::function<void()>& action) {
        constexpr size_t HalfASecond = 44100 * sizeof(float);
        const size_t from = Recorded();
        action();
        Step();
        const size_t to = Recorded() + HalfASecond;
        for (const auto deadline = std::chrono::steady_clock::now() + 30s; Recorded() < to;) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("The recording has stalled");
            std::this_thread::sleep_for(2ms);
        }
        Samples samples((to - from) / sizeof(float));
        std::ifstream(tape, std::ios::binary)
            .seekg(static_cast<std::streamoff>(from))
            .read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(to - from));
        return samples;
    }

    /// What is heard once the samples that were already mixed have drained.
    Samples After(const std::function<void()>& action) {
        During(action);
        return During([] {});
    }

private:
    size_t Recorded() const { return std::filesystem::file_size(tape) / sizeof(float) * sizeof(float); }

    std::filesystem::path tape = dataFolder.Path() / "tape.raw";
};

TEST_F(RecordingTest, MusicAndEffectsAreHeardOnlyWhileSwitchedOnAndInTheForeground) {
    ASSERT_TRUE(Attach("disk"));
    EXPECT_GT(Peak(After([&] { audio->PlayMusic(BGM_Home); })), Audible);
    EXPECT_EQ(Peak(After([&] { runtime->SetInBackground(true); })), 0);
    EXPECT_GT(Peak(After([&] { runtime->SetInBackground(false); })), Audible);
    EXPECT_EQ(Peak(After([&] { SwitchMusic(0); })), 0);

    EXPECT_GT(Peak(During([&] { audio->PlayAudio(UI_Tap); })), Audible);
    EXPECT_GT(Peak(After([&] { audio->PlayAudio(Laser_Beam); })), Audible);
    EXPECT_EQ(Peak(After([&] { SwitchEffects(0); })), 0);
    EXPECT_EQ(Peak(During([&] { audio->PlayAudio(UI_Tap); })), 0);

    audio->PlayMusic(BGM_Battle);
    EXPECT_GT(Peak(After([&] { SwitchMusic(1); })), Audible);
    EXPECT_EQ(Peak(After([&] { audio->StopMusic(); })), 0);
}

TEST_F(RecordingTest, TwentyExplosionsOverTheMusicDoNotClip) {
    ASSERT_TRUE(Attach("disk"));
    const auto explode = [&] {
        for (int i = 0; i < 20; ++i) audio->PlayAudio(Explosion);
    };
    audio->PlayMusic(BGM_Battle);
    During(explode);  // Loads the takes, so that the next twenty each get a source.

    const Samples heard = During(explode);
    const float peak = Peak(heard);
    EXPECT_NEAR(peak, Limiter::Ceiling, 0.05);
    // A mix that was clipped before it was turned down would sit at its peak for thousands of samples.
    EXPECT_LT(std::ranges::count_if(heard, [&](float sample) { return std::abs(sample) > 0.98f * peak; }), 300);
}

TEST_F(RecordingTest, WithoutADeviceTheGameRunsSilent) {
    EXPECT_FALSE(Attach("none-such"));
    audio->PlayMusic(BGM_Home);
    Step();
    EXPECT_TRUE(music->IsPlaying());
}

}  // namespace
}  // namespace Qorbel::Lumvark::Global
