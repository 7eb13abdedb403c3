#include "Platform/Audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace Platform {

constexpr float ReleaseSeconds = 0.2f;

Limiter::Limiter(int sampleRate) : release(std::exp(-1 / (ReleaseSeconds * static_cast<float>(sampleRate)))) {}

void Limiter::Process(std::span<float> samples) {
    for (size_t i = 0; i + 1 < samples.size(); i += 2) {
        envelope = std::max({std::abs(samples[i]), std::abs(samples[i + 1]), envelope * release, Ceiling});
        const Frame newest{samples[i], samples[i + 1], Ceiling / envelope};
        gainSum += static_cast<double>(newest.gain) - window[oldest].gain;
        window[oldest] = newest;
        oldest = (oldest + 1) % LookAheadFrames;

        // Every gain in the window has seen its oldest frame, so their mean is low enough for it too.
        const auto gain = static_cast<float>(gainSum / LookAheadFrames);
        samples[i] = window[oldest].left * gain;
        samples[i + 1] = window[oldest].right * gain;
    }
}

}  // namespace Platform
