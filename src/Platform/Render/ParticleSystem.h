#pragma once

#include <vector>

#include "Platform/Render/ParticleStyle.h"
#include "Platform/Render/Renderer.h"

namespace Platform {

/// What happens to a system's object once it, and every system below it, has played out.
enum class StopAction { None, Disable, Destroy };

/// Emits and shows particles, which follow its object's scale. A template sets the style's fields directly:
///
///     "ParticleSystem": {"sprite": "Art/Fx/Spark.svg", "duration": 0.1, "bursts": [{"count": 8}],
///                        "lifetime": [0.2, 0.4], "speed": [2, 5], "drag": 4, "sizeOverLife": [1, 0.8, 0],
///                        "stopAction": "Destroy"}
class ParticleSystem : public Renderer, public ListNode<ParticleSystem> {
public:
    struct Burst {
        /// Seconds into each round.
        float time = 0;
        int count = 1;

        void Declare(Fields& fields);
    };

    void Declare(Fields& fields) override;
    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;
    Rect Bounds() const override;
    bool IsVisible(const DrawList& list) const override;
    void Draw(DrawList& list) override;

    // These three act on the enabled systems below this one too.

    /// Starts emitting from the beginning; a looping system that is emitting just goes on.
    void Play();
    /// Ends the emission and lets the particles live on.
    void Stop();
    /// Removes the particles.
    void Clear();

    /// Whether it is emitting or may still have particles.
    bool IsPlaying() const { return emitting || !births.empty(); }
    /// Calls `visit` with each living `Particle`, oldest first.
    void ForEachParticle(auto visit) const {
        const Affine pose = GetTransform().LocalToWorld();
        for (const Birth& birth : births) {
            const auto age = static_cast<float>(clock - birth.time);
            if (const auto particle = style.At(RandomStream(birth.seed), age, worldSpace ? birth.emitter : pose))
                visit(*particle);
        }
    }

    ParticleStyle style;
    /// Plays each time it is enabled.
    bool playOnAwake = true;
    bool loop = false;
    /// Seconds before the first round of emission, and the length of a round.
    float delay = 0, duration = 1;
    /// Particles per second.
    float rate = 0;
    std::vector<Burst> bursts;
    /// Particles stay behind when the object moves on.
    bool worldSpace = false;
    StopAction stopAction = StopAction::None;

    bool PutsItsObjectAway() const override { return playOnAwake && stopAction != StopAction::None && !loop; }

private:
    friend class ParticleClock;

    struct Birth {
        double time;
        uint32_t seed;
        Affine emitter;
    };

    void Begin();
    /// The most particles that one playing has alive at a time.
    size_t UsualCount() const;
    void Advance(float seconds);
    void Emit(double from, double to);
    bool HasPlayedOut() const;

    bool emitting = false;
    /// Game seconds that it has been playing, and their value when the first round began.
    double clock = 0, startTime = 0;
    std::optional<Vec2> lastPosition;
    std::vector<Birth> births;
};

}  // namespace Platform
