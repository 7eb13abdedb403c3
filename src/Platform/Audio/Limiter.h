#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace Platform {

/// Keeps a stereo mix below full scale however many sounds pile up. It delays the mix by a moment, so that it can
/// turn the level down smoothly before a peak arrives; a mix that stays below the ceiling is otherwise untouched.
class Limiter {
public:
    static constexpr float Ceiling = 0.89f;
    static constexpr size_t LookAheadFrames = 64;

    explicit Limiter(int sampleRate);

    /// Works in place on interleaved left and right samples.
    void Process(std::span<float> samples);

private:
    struct Frame {
        float left = 0, right = 0, gain = 1;
    };

    float release;
    float envelope = Ceiling;
    std::array<Frame, LookAheadFrames> window{};
    size_t oldest = 0;
    double gainSum = LookAheadFrames;
};

}  // namespace Platform
