/*
 * Plays particle systems for a known time and counts or locates what is alive. System spawns one
 * from JSON, the way a prefab would describe it, and Living copies its particles out through
 * ForEachParticle. Expected values follow from rate, duration, lifetime and bursts, with at most
 * 2000 particles alive in one system. Long lifetimes keep deaths out of the count where births are
 * what matters.
 */
#include "Platform/Render/ParticleSystem.h"

#include <functional>

#include "Platform/Assets/Content.h"
#include "Support/RuntimeTest.h"
#include "Support/Watchdog.h"

using namespace Platform;
using testing::HasSubstr, testing::ThrowsMessage;

namespace {

struct ParticleSystemTest : RuntimeTest {
    // The object text goes in front of the components, so it has to end with a comma unless it is
    // empty. Doubled braces are literal ones to fmt.
    Ref<ParticleSystem> System(const std::string& fields, const std::string& object = "") {
        return Spawn(fmt::format(R"({{{} "components": {{"ParticleSystem": {{{}}}}}}})", object, fields))
            ->GetComponent<ParticleSystem>();
    }

    static std::vector<Particle> Living(Ref<ParticleSystem> system) {
        std::vector<Particle> particles;
        system->ForEachParticle([&](const Particle& particle) { particles.push_back(particle); });
        return particles;
    }
};

TEST_F(ParticleSystemTest, EmitsTheSameAtAnyFrameRateAndLeavesTheBattlesRandomSourceAlone) {
    // A copy of the stream, which stays in step with the shared one unless an effect draws from
    // that.
    RandomStream untouched = Random::Gameplay();
    // Both are powers of two, so the steps add up to exactly 1.5 s without rounding.
    for (const float frame : {1 / 128.f, 1 / 8.f}) {
        const std::string fields = R"("delay": 0.25, "duration": 0.5, "rate": 8, "lifetime": 9,
                                      "bursts": [{"count": 10}, {"time": 0.25, "count": 100}], "loop": )";
        const auto once = System(fields + "false"), looping = System(fields + "true");
        for (float time = 0; time < 1.5f; time += frame) runtime->Step(frame);
        // Two bursts of 10 and 100, and 8 * 0.5 = 4 from the rate.
        EXPECT_EQ(Living(once).size(), 114);
        // After the delay 1.25 s remain, which give 8 * 1.25 = 10 from the rate. Rounds begin at
        // 0.25, 0.75 and 1.25 s, each with a burst of 10. The burst of 100 comes at 0.5 and 1 s,
        // and the one due at 1.5 s is not yet out.
        EXPECT_EQ(Living(looping).size(), 10 + 30 + 200);
    }
    EXPECT_EQ(Random::Gameplay().Next(), untouched.Next());
}

TEST_F(ParticleSystemTest, ParticlesFlyByTheirStyleAndTheObjectsScale) {
    const std::string common = R"("bursts": [{}], "lifetime": 2, "speed": 3, "direction": 0, "spread": 0, )";
    // After one second at scale 2, the ring gives (1 + 3) * 2 = 8. Gravity gives a fall of 4 / 2 *
    // 2 = 4. Drag gives 3 / 2 * (1 - e^-2) * 2, which is the 3 * (1 - e^-2) below.
    const std::pair<std::string, Vec2> cases[] = {
        {R"("shape": "Ring", "radius": 1)", {8, 0}},
        {R"("gravity": 4)", {6, -4}},
        {R"("drag": 2)", {3 * (1 - std::exp(-2.f)), 0}},
    };
    for (const auto& [fields, place] : cases) {
        const auto system = System(common + fields, R"("scale": 2,)");
        RunFor(1);
        const Vec2 reached = Living(system).at(0).pose.origin;
        EXPECT_THAT(reached, IsNearPoint(place.x, place.y)) << fields;
        EXPECT_TRUE(system->Bounds().Contains(reached)) << fields;
    }

    const auto system = System(common + R"("gravity": 4, "alignToVelocity": true, "size": 1, "sizeOverLife": [0, 10],
                                           "colorOverLife": ["#000", "#f00", "#000"], "alphaOverLife": [1, 0])");
    RunFor(1);
    const Particle particle = Living(system).at(0);
    // The velocity is (3, -4) by now. Halfway through its life the size is 5, so the x axis, a
    // unit vector along the velocity times 5, is (3, -4) again.
    EXPECT_THAT(particle.pose.x, IsNearPoint(3, -4));
    // Halfway, the colour is at its middle key, full red, and alpha is between 1 and 0.
    EXPECT_THAT(Vec2(particle.color.r, particle.color.a), IsNearPoint(1, 0.5f));
}

TEST_F(ParticleSystemTest, OnlyWorldSpaceParticlesStayBehind) {
    for (const bool worldSpace : {false, true}) {
        const auto system = System(fmt::format(R"("bursts": [{{}}], "speed": 0, "worldSpace": {})", worldSpace));
        system->GetTransform().SetPosition({1, 0, 0});
        Step();
        // No frame follows this move, so a local particle must take its place from the object at
        // the moment it is read.
        system->GetTransform().SetPosition({5, 0, 0});
        EXPECT_THAT(Living(system).at(0).pose.origin, IsNearPoint(worldSpace ? 1 : 5, 0));
    }
}

TEST_F(ParticleSystemTest, PlayAndStopReachChildrenAndTheStopActionWaitsForThem) {
    const auto root = System(R"("playOnAwake": false, "duration": 0.1, "stopAction": "Destroy")", R"("children": {
        "Smoke": {"components": {"ParticleSystem": {"playOnAwake": false, "loop": true, "rate": 60, "lifetime": 1}}}},)");
    const auto smoke = root->GetObject().Find("Smoke")->GetComponent<ParticleSystem>();
    RunFor(1);
    EXPECT_TRUE(Living(smoke).empty());
    root->Play();
    // Root itself is done after 0.1 s, but its looping child keeps it from being destroyed.
    RunFor(3);
    root->Stop();
    RunFor(0.5f);
    // Those born in the last half second before the stop are still alive: 60 * 0.5 = 30.
    EXPECT_NEAR(Living(smoke).size(), 30, 1);
    // This makes 1.1 s since the stop, longer than the last particle's life of 1 s.
    RunFor(0.6f);
    EXPECT_FALSE(root);
}

TEST_F(ParticleSystemTest, APooledEffectPlaysAfreshEachTimeItIsEnabled) {
    const auto system = System(R"("duration": 0.1, "bursts": [{"count": 3}], "stopAction": "Disable")");
    for (int use = 0; use < 2; ++use) {
        // Changes nothing in the first round. In the second it revives the object that the stop
        // action disabled, and the count of 3 shows that nothing was left over.
        system->GetObject().SetActive(true);
        Step();
        EXPECT_EQ(Living(system).size(), 3);
        RunFor(0.6f);
        EXPECT_FALSE(system->GetObject().IsActive());
    }
}

TEST_F(ParticleSystemTest, NoRateCountOrRoundMakesAFramesWorkUnbounded) {
    // Each fills the system at once and then costs nothing.
    const std::pair<std::string, std::function<void(ParticleSystem&)>> cases[] = {
        {"rate 1e30", [](ParticleSystem& system) { system.rate = 1e30f; }},
        {"rate 1e15", [](ParticleSystem& system) { system.rate = 1e15f; }},
        {"a burst of 2^31 - 1 in each frame",
         [](ParticleSystem& system) {
             system.loop = true;
             // One round per frame, so that the burst falls due in each.
             system.duration = FrameTime;
             system.bursts = {{.count = INT32_MAX}};
         }},
        {"endless rounds of 1e-30 s",
         [](ParticleSystem& system) {
             system.loop = true;
             // A float near 0.5 does not change when 1e-30 is added, so walking from round to
             // round would never get on.
             system.duration = 1e-30f;
             system.bursts = {{.count = 1}};
         }},
        {"empty rounds of 1e-38 s",
         [](ParticleSystem& system) {
             system.loop = true;
             // Empty rounds never fill the system, so being full cannot end the work. One second
             // holds about 1e38 of them, beyond what a 64-bit integer can count.
             system.duration = 1e-38f;
             system.bursts = {{.count = 0}};
         }},
    };
    for (const auto& [what, make] : cases) {
        const auto system = Make<ParticleSystem>();
        // Outlasts the thirty frames, so nothing dies and makes room.
        system->style.lifetime = {10};
        make(*system);
        WithinTenSeconds(what, [&] {
            system->Play();
            for (int frame = 0; frame < 30; ++frame) Step();
        });
        const bool fills = what != "empty rounds of 1e-38 s";
        EXPECT_EQ(Living(system).size(), fills ? 2000 : 0) << what;
    }
}

TEST_F(ParticleSystemTest, OnlyARateOrCountBelowZeroIsRefused) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("rate": -1)", "rate: must not be negative"},
        {R"("bursts": [{"count": 3}, {"count": -1}])", "bursts: a burst's count must not be negative"},
    };
    for (const auto& [fields, complaint] : cases) {
        AddFile("Bad.prefab.json", R"({"components": {"ParticleSystem": {)" + fields + "}}}");
        EXPECT_THAT([] { Assets::LoadNow<Template>("Bad.prefab"); },
                    ThrowsMessage<ContentError>(HasSubstr("Bad.prefab.json: components.ParticleSystem." + complaint)))
            << fields;
    }
    // However many they would keep alive, these play: what finds the system full is not born.
    const std::pair<std::string, size_t> accepted[] = {
        {R"("duration": 0.05, "rate": 200, "lifetime": [12, 14])", 11},
        {R"("rate": 1e30, "lifetime": 9)", 2000},
        {R"("rate": 4001, "lifetime": [1.5, 9])", 2000},
        {R"("bursts": [{"count": 2147483647}, {"count": 0}], "lifetime": 9)", 2000},
        {R"("rate": 0)", 0},
    };
    for (const auto& [fields, alive] : accepted) {
        Ref<ParticleSystem> system;
        ASSERT_NO_THROW(system = System(fields)) << fields;
        RunFor(1);
        EXPECT_EQ(Living(system).size(), alive) << fields;
    }
}

}  // namespace
