/*
 * Drives tweens and sequences by stepping a test runtime by chosen amounts and checks values,
 * callback order and error handling. Many of the tweens move a plain float of the fixture through
 * a getter and a setter, with a scene object only as their target. Callbacks append letters to one
 * string, so order and count show in a single comparison. The float and the string carry over
 * within a test, so later checks build on earlier ones.
 */
#include "Platform/Scene/World.h"
#include "Platform/Tween/Tweens.h"
#include "Support/RuntimeTest.h"

using namespace Platform;
using testing::AllOf, testing::ElementsAre, testing::FloatNear, testing::Gt, testing::HasSubstr, testing::Le,
    testing::Pointwise;

namespace {

struct Gauge : Component {
    Color Tint() const { return tint; }
    void SetTint(Color value) { tint = value; }
    Color tint = Colors::Black;
};

class TweenTest : public RuntimeTest {
protected:
    // Linear, so that expected values are plain fractions: 0 to 8 in one second gives 4 at half
    // time. No start is passed; the getter supplies it when the tween begins.
    Tween ValueTo(float end, float duration) {
        return Tweens::To(
                   object, [this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    std::function<void()> Note(char letter) {
        return [this, letter] { calls += letter; };
    }
    /// Steps once for each expected value.
    void ExpectValues(float step, std::initializer_list<float> expected) {
        // Read after each step, so the first entry belongs to the end of the first step, not to
        // time 0.
        std::vector<float> seen;
        while (seen.size() < expected.size()) runtime->Step(step), seen.push_back(value);
        EXPECT_THAT(seen, Pointwise(FloatNear(1e-3f), expected));
    }

    Ref<SceneObject> object = SceneObject::Create();
    float value = 0;
    std::string calls;
};

TEST(EaseTest, CurvesPassThroughTheirKnownPoints) {
    // Each row gives the curve at 0.25 and at 0.75. InQuad is 0.25 * 0.25 = 0.0625, and OutQuad
    // mirrors it: 1 - 0.75 * 0.75 = 0.4375. The Back curves leave the range from 0 to 1.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::InSine, 0.0761f, 0.6173f},  {Ease::OutSine, 0.3827f, 0.9239f}, {Ease::InOutSine, 0.1464f, 0.8536f},
        {Ease::InQuad, 0.0625f, 0.5625f},  {Ease::OutQuad, 0.4375f, 0.9375f}, {Ease::InOutQuad, 0.125f, 0.875f},
        {Ease::InBack, -0.0641f, 0.1826f}, {Ease::OutBack, 0.8174f, 1.0641f}, {Ease::Flash, 0.75f, 0.25f}};
    for (const auto& [ease, early, late] : cases) {
        EXPECT_NEAR(Evaluate(ease, 0.25f), early, 1e-4) << EnumName(ease);
        EXPECT_NEAR(Evaluate(ease, 0.75f), late, 1e-4) << EnumName(ease);
    }
}

TEST_F(TweenTest, TakesItsStartAfterTheDelayAndCompletesOnce) {
    const Tween tween = ValueTo(8, 1).SetDelay(1).OnComplete(Note('c'));
    ExpectValues(0.5f, {0});
    // Set during the delay: the tween must start from this 4, not from the 0 at its creation, and
    // so gives 4 as the delay ends, then 6 and 8.
    value = 4;
    ExpectValues(0.5f, {4, 6, 8, 8});
    EXPECT_EQ(calls, "c");
    EXPECT_FALSE(tween.IsActive());

    ValueTo(1, 0).OnComplete(Note('z'));
    tween.Kill();  // its slot is now the new tween's
    // A step of zero length is enough for a tween of zero duration, and the old handle must not
    // have killed it.
    ExpectValues(0, {1});
    EXPECT_EQ(calls, "cz");
    runtime.reset();
    // A handle may outlive the runtime, so Kill has to cope with there being none.
    tween.Kill();
}

TEST_F(TweenTest, EasesOutByDefaultAndFollowsTheTimeScaleUnlessUnscaled) {
    const auto gauge = Make<Gauge>();
    runtime->clock.scale = 0;
    Tweens::To(gauge, &Gauge::Tint, &Gauge::SetTint, Colors::Red, 1).SetUnscaled();
    Tweens::DelayedCall(object, 0.25f, Note('s'));
    Tweens::DelayedCall(object, 0.25f, Note('u')).SetUnscaled();
    runtime->Step(0.5f);
    // The default ease gives 1 - 0.5 * 0.5 = 0.75 of the red at half time. The clock's scale is 0,
    // so the scaled call 's' never comes.
    EXPECT_EQ(gauge->tint, (Color{0.75f, 0, 0, 1}));
    EXPECT_EQ(calls, "u");
}

TEST_F(TweenTest, Loops) {
    ValueTo(4, 1).SetLoops(2);
    // The times are 0.75, 1.5 and 2.25: three quarters of the first pass, half of the second, then
    // the end value.
    ExpectValues(0.75f, {3, 2, 4});
    ValueTo(8, 1).SetLoops(2, LoopType::Yoyo);
    // Starts from the 4 left above. At 1.75 the second pass is three quarters of the way back, 8 -
    // 3 = 5, and it ends where it began.
    ExpectValues(0.875f, {7.5f, 5, 4});

    Tweens::RotateBy(object, {0, 0, -720}, 1).SetEase(Ease::Linear).SetLoops(LoopForever);
    object->SetAngle(10);
    // A hundred loops of two whole turns change nothing. The last eighth adds -90 degrees to the
    // 10 set before the first step, and -80 reads as 280.
    runtime->Step(100.125f);
    EXPECT_NEAR(object->Angle(), 280, 1e-2);
}

TEST_F(TweenTest, ASequenceLaysOutItsStepsAndLosesNoneInALongFrame) {
    // On the sequence's clock the value moves until 1, rests until 1.5 and moves again until 2.5.
    // The joined move also counts from 1.5, and its own delay makes it run from 2 to 3, so 'c' and
    // 'd' come at 3.
    const auto build = [&] {
        return Tweens::NewSequence(object)
            .AppendCallback(Note('a'))
            .Append(ValueTo(4, 1))
            .AppendInterval(0.5f)
            .Append(ValueTo(2, 1).OnComplete(Note('b')))
            .Join(Tweens::Move(object, {6, 0, 0}, 1).SetDelay(0.5f))
            .AppendCallback(Note('c'))
            .OnComplete(Note('d'));
    };
    build();
    ExpectValues(0.5f, {2, 4, 4, 3, 2});
    // At 2.5 the move is half done and eased out: 0.75 * 6 = 4.5.
    EXPECT_THAT(object->Position(), IsNearPoint(4.5f, 0));
    EXPECT_EQ(calls, "ab");
    ExpectValues(0.5f, {2});
    EXPECT_EQ(calls, "abcd");

    build().SetLoops(2);
    // One step spans both loops and must still call a, b and c once for each, and d once at the
    // end.
    ExpectValues(60, {2});
    EXPECT_EQ(calls, "abcdabcabcd");
}

TEST_F(TweenTest, ASequenceRunsBackWithItsLoopOrItsEase) {
    const auto build = [&] { return Tweens::NewSequence(object).Append(ValueTo(4, 0.75f)).Append(ValueTo(10, 0.75f)); };
    build().SetLoops(2, LoopType::Yoyo);
    ExpectValues(0.375f, {2, 4, 7, 10, 7, 4, 2, 0});
    build().SetEase(Ease::Flash);
    // The ease bends the time of the whole 1.5 second sequence. After 0.125, a twelfth of it,
    // Flash gives 0.25, which is 0.375 into the steps and so 2.
    ExpectValues(0.125f, {2, 4, 7, 10, 7, 4, 2, 0, 2, 4, 7, 10});
}

TEST_F(TweenTest, NothingMoreIsCalledOnceItIsKilledOrItsTargetIsGone) {
    Sequence sequence;
    const std::function<void()> endings[] = {[&] { sequence.Kill(); }, [&] { Tweens::KillAll(object); },
                                             [] { World::Get().UnloadScenes(); }};
    for (const auto& ending : endings) {
        // The ending runs from inside the very sequence it stops. The 5 second step reaches past
        // all that is left, so a changed value or a letter would betray a sequence that went on.
        sequence = Tweens::NewSequence(object).AppendCallback(ending).Append(ValueTo(1, 1)).AppendCallback(Note('a'));
        sequence.OnComplete(Note('b'));
        ExpectValues(5, {0, 0});
        EXPECT_FALSE(sequence.IsActive());
    }
    // The last ending took the object away with the scenes, so this tween has no live target and
    // must not report.
    Tweens::Move(object, {1, 1, 1}, 1).OnComplete(Note('c'));

    const auto host = SceneObject::Create(), doomed = SceneObject::Create();
    // A step whose target is destroyed drops out with its callback, while the sequence still
    // reaches its own end.
    Tweens::NewSequence(host).Append(Tweens::Scale(doomed, 2, 1).OnComplete(Note('d'))).OnComplete(Note('!'));
    Destroy(doomed);
    RunFor(2);
    EXPECT_EQ(calls, "!");
}

TEST_F(TweenTest, CallbacksComeOldestFirstAndMayThrowOrStartTweens) {
    Tweens::To(object, [] { return 0.f; }, [](float) { throw std::runtime_error("setter"); }, 1, 9);
    Tweens::NewSequence(object).AppendCallback([] { throw std::runtime_error("call"); }).AppendCallback(Note('a'));
    Tweens::DelayedCall(object, 0, [&] { calls += 'b', ValueTo(4, 1); });
    // The tween started inside the delayed call first moves in the following step, hence 0 before
    // 2.
    ExpectValues(0.5f, {0, 2, 4});
    EXPECT_EQ(calls, "ab");
    // Three steps leave one "setter" error: a tween whose setter throws is not run again. A
    // sequence does go on after a callback that throws, as 'a' shows.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("setter"), HasSubstr("call")));
}

TEST_F(TweenTest, APathPassesThroughUnevenPointsAtAnEvenSpeed) {
    const Vec3 points[] = {{0, 0, 0}, {2, 1, 0}, {9, 0, 0}};
    Tweens::Path(object, points, 1).SetEase(Ease::Linear);
    std::vector<float> strides;
    float closest = INFINITY;
    for (int i = 0; i < 32; ++i) {
        const Vec3 before = object->Position();
        // 1/32 is exact in binary, so 32 steps add up to exactly 1 and the path ends on its last
        // point.
        runtime->Step(1.f / 32);
        strides.push_back(glm::distance(before, object->Position()));
        closest = std::min(closest, glm::distance(points[1], object->Position()));
    }
    EXPECT_LT(std::ranges::max(strides) / std::ranges::min(strides), 1.25f);
    // The straight legs measure about 9.3, so a stride is about 0.29 and a sample can miss the
    // middle point by half of that.
    EXPECT_LT(closest, 0.15f);
    EXPECT_EQ(object->Position(), points[2]);

    // A path of no length must still put the object on its point; a NaN from it would fail the
    // comparison.
    Tweens::Path(object, std::array{points[1], points[1]}, 1);
    Step();
    EXPECT_EQ(object->Position(), points[1]);
}

TEST_F(TweenTest, AShakeEndsWhereItBeganAndLeavesTheBattleAlone) {
    // A copy, to compare with at the end: a shake that drew from the gameplay stream would make
    // the next numbers differ.
    RandomStream untouched = Random::Gameplay();
    const Vec3 home{5, 6, 7};
    object->SetPosition(home);
    Tweens::Shake(object, 0.3f, {.strength = {20, 20}});
    float farthest = 0;
    for (int i = 0; i < 20; ++i) Step(), farthest = std::max(farthest, glm::distance(home, object->Position()));
    EXPECT_THAT(farthest, AllOf(Gt(15), Le(20.001f)));
    EXPECT_EQ(object->Position(), home);
    EXPECT_EQ(Random::Gameplay().Next(), untouched.Next());
}

}  // namespace
