/*
 * Tests that gameplay draws depend on the seed alone and that whole-number ranges exclude their
 * upper end.
 */
#include "Support/RuntimeTest.h"

#include <set>

using namespace Platform;

namespace {

using RandomTest = RuntimeTest;

TEST_F(RandomTest, TheSeedAloneDecidesTheGameplayDraws) {
    const auto draw = [&](uint64_t seed, int cosmeticDraws) {
        options.seed = seed;
        Restart();
        // Drawing from the cosmetic stream must not shift the gameplay values that follow.
        for (int i = 0; i < cosmeticDraws; ++i) Random::Cosmetic().Next();
        return std::array{Random::Value(), Random::Value()};
    };
    EXPECT_EQ(draw(5, 0), draw(5, 3));
    EXPECT_NE(draw(5, 0), draw(6, 0));
}

TEST_F(RandomTest, AWholeNumberRangeLeavesOutItsUpperEnd) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(Random::Range(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    // An empty range gives its lower end.
    EXPECT_EQ(Random::Range(4, 4), 4);
}

}  // namespace
