/*
 * Keeps a list of births, each a time, a seed and an emitter pose, and leaves the rest of a
 * particle to its style. `Begin` puts a system on the clock's list; each step then advances it,
 * which drops old births and emits new ones for the time that has passed. A system leaves the list
 * once it has played out, and its stop action follows. Drawing recomputes each particle from its
 * birth. Play, stop and clear walk the object's whole subtree.
 */
#include "Platform/Render/ParticleSystem.h"

#include "Platform/Core/Runtime.h"
#include "Platform/Render/DrawList.h"

namespace Platform {
namespace {

// A disabled system is passed over, but the search still goes on below its object.
void ForEachSystem(const SceneObject& object, auto visit) {
    for (const Pin<Component>& component : object.Components()) {
        auto* system = component->As<ParticleSystem>();
        if (system && system->IsActiveAndEnabled()) visit(*system);
    }
    for (const SceneObject& child : object.Children()) ForEachSystem(child, visit);
}

/// The picture of particles that are given none.
struct PlainDisc {
    Sprite sprite{"plain disc",
                  std::make_shared<SvgDocument>(
                      R"(<svg width="32" height="32"><circle cx="16" cy="16" r="15" fill="#fff"/></svg>)")};
};

}  // namespace

/// Advances the systems that are playing; the others cost nothing.
class ParticleClock {
public:
    ParticleClock() {
        Runtime::Current().AddStep(Phase::Particles, [this] { Step(); });
    }

    IntrusiveList<ParticleSystem> playing;

private:
    void Step() {
        // A stop action can disable or play any other system, so each is taken off the list before its turn.
        IntrusiveList<ParticleSystem> due;
        // Systems begun during the loop join `playing` and not `due`, so this pass does not
        // advance them.
        due.Append(playing);
        while (ParticleSystem* system = due.PopFront()) {
            system->Advance(Time::Delta());
            // One that has played out stays off the list until `Begin` puts it back, even without
            // a stop action.
            if (!system->HasPlayedOut()) playing.PushBack(*system);
            else if (system->stopAction == StopAction::Disable) system->GetObject().SetActive(false);
            else if (system->stopAction == StopAction::Destroy) Destroy(system->GetObject());
        }
    }
};

void ParticleSystem::Burst::Declare(Fields& fields) {
    fields.Add("time", time);
    fields.Add("count", count);
}

void ParticleSystem::Declare(Fields& fields) {
    Renderer::Declare(fields);
    style.Declare(fields);
    fields.Add("playOnAwake", playOnAwake);
    fields.Add("loop", loop);
    fields.Add("delay", delay);
    fields.Add("duration", duration);
    fields.Add("rate", rate);
    fields.Add("bursts", bursts);
    fields.Add("worldSpace", worldSpace);
    fields.Add("stopAction", stopAction);
}

void ParticleSystem::OnValidate() {
    // `Emit` and `UsualCount` divide by the duration, and a particle's life is its age divided by
    // its lifetime, so neither may be 0.
    CheckField(duration > 0, "duration", "must be above 0");
    CheckField(style.lifetime.min > 0, "lifetime", "must be above 0");
    CheckField(rate >= 0, "rate", "must not be negative");
    // A rate or count that would fill the system is played: the births that find it full are lost.
    for (const Burst& burst : bursts) {
        // Emission stops just short of the duration, so a burst exactly at it would not be played
        // in a system without loop.
        CheckField(burst.time >= 0 && burst.time < duration, "bursts", "a burst's time must lie within the duration");
        CheckField(burst.count >= 0, "bursts", "a burst's count must not be negative");
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnAwake) Begin();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    // This takes it off the clock's list, even in the middle of a step, so a disabled system is
    // not advanced.
    ListNode<ParticleSystem>::Unlink();
    emitting = false;
    births.clear();
}

void ParticleSystem::Play() {
    ForEachSystem(GetObject(), [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
    ForEachSystem(GetObject(), [](ParticleSystem& system) { system.emitting = false; });
}

void ParticleSystem::Clear() {
    ForEachSystem(GetObject(), [](ParticleSystem& system) { system.births.clear(); });
}

void ParticleSystem::Begin() {
    if (emitting && loop) return;
    emitting = true;
    // The clock is not reset, so particles left from an earlier playing keep their ages. With a
    // delay, the times passed to `Emit` are negative until the first round begins.
    startTime = clock + delay;
    // Otherwise the first births would be spread along the way from where the last playing ended.
    lastPosition.reset();
    births.reserve(UsualCount());
    Runtime::Current().Service<ParticleClock>().playing.PushBack(*this);
}

size_t ParticleSystem::UsualCount() const {
    // Bursts of several rounds can be alive together: with a lifetime of 2.5 and a duration of 1,
    // room is made for ceil(2.5) + 1 = 4 rounds.
    const double rounds = loop ? std::ceil(style.lifetime.max / duration) + 1 : 1;
    double count = static_cast<double>(rate) * style.lifetime.max + 2;
    for (const Burst& burst : bursts)
        if (burst.count > 0) count += burst.count * rounds;
    // Clamped while still a double, as a huge value would not fit the conversion.
    return static_cast<size_t>(std::clamp<double>(count, 0, MostPieces));
}

void ParticleSystem::Advance(float seconds) {
    const double before = std::exchange(clock, clock + seconds);
    // The longest lifetime decides, as a birth does not record its own. Only the front of the list
    // is cut, up to the first birth that is young enough; `At` returns nothing for those whose own
    // life ended sooner.
    births.erase(births.begin(), std::ranges::find_if(births, [&](const Birth& birth) {
                     return clock - birth.time < style.lifetime.max;
                 }));
    // `Emit` divides by the length of the step, so a step of no time must not reach it.
    if (emitting && seconds > 0) Emit(before - startTime, clock - startTime);
}

// Both times count from the start of the first round. Births belong to the half-open span from
// `from` up to but not including `to`; the next step starts at this `to`, so none is played twice
// or missed between steps.
void ParticleSystem::Emit(double from, double to) {
    // Without world space the birth's pose is unused, since `ForEachParticle` takes the object's
    // current one.
    const Affine pose = worldSpace ? GetTransform().LocalToWorld() : Affine{};
    const Vec2 cameFrom = std::exchange(lastPosition, pose.origin).value_or(pose.origin);
    // False once the system is full. Every loop below bears at each turn, so none turns more often than the system
    // holds particles, however large the rate or count, or however short the round.
    const auto bear = [&](double time) {
        if (births.size() >= MostPieces) return false;
        // Spread along the way the emitter came, or a fast one would leave clumps.
        const Vec2 place = Lerp(cameFrom, pose.origin, static_cast<float>((time - from) / (to - from)));
        // The exact time within the step is stored, so particles of one frame differ in age.
        births.push_back({startTime + time, Random::Cosmetic().Next(), {pose.x, pose.y, place}});
        return true;
    };
    const auto bearAll = [&] {
        const double begin = std::max(from, 0.0), end = loop ? to : std::min<double>(to, duration);
        for (const Burst& burst : bursts) {
            if (burst.count <= 0) continue;
            // Starts at the first round whose burst is not before `begin`. For a burst at 0.2, a
            // duration of 1 and a span from 2.1 to 2.25, that is ceil(1.9) = 2, and it fires at
            // 2.2.
            for (double round = std::ceil((begin - burst.time) / duration); round * duration + burst.time < end;
                 ++round)
                for (int i = 0; i < burst.count; ++i)
                    if (!bear(round * duration + burst.time)) return;
        }
        // At a rate of 10, a span from 0.25 to 0.5 gives numbers 3 and 4, born at 0.3 and 0.4;
        // number 5 falls to the next step. A rate of 0 ends the loop before the division.
        for (double number = std::ceil(begin * rate); number < end * rate; ++number)
            if (!bear(number / rate)) return;
    };
    bearAll();
    emitting = loop || to < duration;
}

bool ParticleSystem::HasPlayedOut() const {
    bool playing = IsPlaying();
    // The systems below matter only to a stop action, which would cut their particles off; without
    // one, the system leaves the clock as soon as it is done itself.
    if (!playing && stopAction != StopAction::None)
        ForEachSystem(GetObject(), [&](const ParticleSystem& system) { playing |= system.IsPlaying(); });
    return !playing;
}

Rect ParticleSystem::Bounds() const {
    Vec2 low = Position(), high = low;
    if (worldSpace) {
        // Particles in world space stay around the places where they were born, so each of these
        // widens the box before the reach is added.
        for (const Birth& birth : births) {
            low = glm::min(low, birth.emitter.origin);
            high = glm::max(high, birth.emitter.origin);
        }
    }
    const Vec2 scale = glm::abs(GetTransform().Scale());
    const float reach = style.Reach() * std::max(scale.x, scale.y);
    return {low - reach, high - low + 2 * reach};
}

bool ParticleSystem::IsVisible(const DrawList& list) const { return !births.empty() && Renderer::IsVisible(list); }

void ParticleSystem::Draw(DrawList& list) {
    const Sprite& sprite = style.sprite ? *style.sprite : Runtime::Current().Service<PlainDisc>().sprite;
    // A particle's x axis is as long as it is wide, so a sprite 2 units wide needs axes half as
    // long. The height follows from the sprite's proportions.
    const float perUnit = 1 / sprite.LocalBounds().size.x;
    Paint paint = GetPaint();
    ForEachParticle([&](const Particle& particle) {
        paint.color = color * particle.color;
        list.AddSprite(sprite, {particle.pose.x * perUnit, particle.pose.y * perUnit, particle.pose.origin}, paint);
    });
}

}  // namespace Platform
