/*
 * Keeps one output per Runtime and starts it as a silent one, so that callers get a working voice
 * without a device.
 */
#include "Platform/Audio/AudioOutput.h"

namespace Platform {
namespace {

class NullVoice : public AudioVoice {
public:
    void Play(const std::shared_ptr<const AudioClip>&, float, bool) override {}
    void SetPaused(bool) override {}
    void Stop() override {}
};

class NullOutput : public AudioOutput {
public:
    std::unique_ptr<AudioVoice> CreateVoice() override { return std::make_unique<NullVoice>(); }
};

// `Current` dereferences this without a check, so whatever `Replace` is given must not be null.
struct ChosenOutput {
    std::shared_ptr<AudioOutput> output = std::make_shared<NullOutput>();
};

}  // namespace

AudioOutput& AudioOutput::Current() { return *Runtime::Current().Service<ChosenOutput>().output; }

void AudioOutput::Replace(std::shared_ptr<AudioOutput> output) {
    Runtime::Current().Service<ChosenOutput>().output = std::move(output);
}

}  // namespace Platform
