/*
 * Tests clip loading, the playing state of an AudioSource over simulated time, and the Limiter on
 * raw samples. The source tests share one half-second clip and move time on with RunFor or Step,
 * so the expected states follow from adding up the time played. The limiter test needs no runtime
 * and compares its output with a delayed, scaled copy of the input.
 */
#include <cmath>

#include "Platform/Assets/Content.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Audio/Limiter.h"
#include "Support/RuntimeTest.h"

using namespace Platform;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class AudioTest : public RuntimeTest {
protected:
    static constexpr const char* HalfSecond = "Audio/LogCannon1.ogg";

    Ref<AudioSource> source = Make<AudioSource>();
};

TEST_F(AudioTest, AClipKnowsItsLengthAndRefusesOtherFiles) {
    EXPECT_DOUBLE_EQ(AudioClip::Load(HalfSecond)->Length(), 0.5);

    const std::string whole = Content::Get().Read(HalfSecond);
    // Empty, foreign and twice cut-short data must all fail with an error that names the file.
    for (const std::string& bytes : {std::string(), std::string(99, 'x'), whole.substr(0, 27), whole.substr(0, 5000)}) {
        AddFile("Bad.ogg", bytes);
        EXPECT_THAT([] { AudioClip::Load("Bad.ogg"); }, ThrowsMessage<ContentError>(HasSubstr("Bad.ogg")));
    }
}

TEST_F(AudioTest, ASourcePlaysForTheClipsLengthNotCountingPauses) {
    source->Play(AudioClip::Load(HalfSecond));
    RunFor(0.3f);
    source->Pause();
    RunFor(2);
    EXPECT_FALSE(source->IsPlaying());

    source->UnPause();
    EXPECT_NEAR(source->PlaybackTime(), 0.3, 0.02);
    // Played time is now 0.3 + 0.15 = 0.45 s, just under the clip's 0.5; the next 0.1 s passes it.
    // The 2 s pause adds nothing.
    RunFor(0.15f);
    EXPECT_TRUE(source->IsPlaying());
    RunFor(0.1f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, ALoopRunsUntilStoppedAndStaysStopped) {
    source->Play(AudioClip::Load(HalfSecond), 1, true);
    RunFor(3);
    EXPECT_TRUE(source->IsPlaying());

    // Stop must also forget the pause, or UnPause would start the loop again.
    source->Pause();
    source->Stop();
    source->UnPause();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, AStartThatWaitsForItsClipCanBeCalledOff) {
    const auto load = Assets::Load<const AudioClip>(HalfSecond);
    const auto stopped = Make<AudioSource>(), paused = Make<AudioSource>(), destroyed = Make<AudioSource>();
    for (const auto& each : {source, stopped, paused, destroyed}) each->PlayWhenLoaded(load, 1, true);
    // No frame has passed since PlayWhenLoaded, so these calls reach sources that are still
    // waiting for the clip.
    stopped->Stop();
    paused->Pause();
    Destroy(destroyed);
    Step(2);

    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FALSE(stopped->IsPlaying());
    EXPECT_FALSE(paused->IsPlaying());
}

TEST(LimiterTest, TurnsABurstDownWithoutBendingItAndLeavesTheRestAlone) {
    constexpr size_t Rate = 44100, Delay = Limiter::LookAheadFrames - 1, BurstFrom = 5000, BurstTo = 15000;
    std::vector<float> input;
    for (size_t frame = 0; frame < 2 * Rate; ++frame) {
        const float level = frame >= BurstFrom && frame < BurstTo ? 12 : 0.5f;
        const float sample = level * std::sin(0.1f * static_cast<float>(frame));
        // Samples are interleaved in pairs, the first at half the level of the second. Both must
        // get the same gain.
        input.insert(input.end(), {sample / 2, sample});
    }
    std::vector<float> output = input;
    Limiter(Rate).Process(output);

    const auto largestError = [&](size_t from, size_t to, float gain) {
        float error = 0;
        for (size_t i = 2 * from; i < 2 * to; ++i)
            error = std::max(error, std::abs(output[i + 2 * Delay] - gain * input[i]));
        return error;
    };
    EXPECT_LT(largestError(0, BurstFrom - Delay, 1), 1e-5f);
    EXPECT_LT(largestError(BurstFrom, BurstTo, Limiter::Ceiling / 12), 0.03f);
    EXPECT_LT(largestError(Rate, 2 * Rate - Delay, 1), 1e-5f);
}

}  // namespace
