/*
 * Next steps the state by a constant and scrambles it; the other draws build on Next. Gameplay and
 * Cosmetic keep separate states, so draws from one never shift the other.
 */
#include "Platform/Core/Random.h"

#include "Platform/Core/Runtime.h"

namespace Platform {
namespace {

uint64_t Scramble(uint64_t x) {
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9;
    x = (x ^ (x >> 27)) * 0x94d049bb133111eb;
    return x ^ (x >> 31);
}

struct Streams {
    RandomStream gameplay{Runtime::Current().Options().seed, 0};
    RandomStream cosmetic{Runtime::Current().Options().seed, 1};
};

}  // namespace

RandomStream::RandomStream(uint64_t seed, uint64_t stream) : state(Scramble(Scramble(seed) + stream)) {}

uint32_t RandomStream::Next() {
    state += 0x9e3779b97f4a7c15;
    return static_cast<uint32_t>(Scramble(state) >> 32);
}

// 24 bits fit a float exactly, and the largest, 0xffffff, gives 1.
float RandomStream::Value() { return static_cast<float>(Next() >> 8) / 0xffffff; }

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    // Scales 32 bits to the span: for 0 to 10, a draw of 0x80000000 gives 5.
    return static_cast<int>(min + static_cast<int64_t>(Next() * span >> 32));
}

Vec2 RandomStream::InsideUnitCircle() {
    // The root spreads points evenly by area instead of crowding the centre.
    const float radius = std::sqrt(Value());
    return DirectionOf(Value() * 360) * radius;
}

RandomStream& Random::Gameplay() { return Runtime::Current().Service<Streams>().gameplay; }
RandomStream& Random::Cosmetic() { return Runtime::Current().Service<Streams>().cosmetic; }

}  // namespace Platform
