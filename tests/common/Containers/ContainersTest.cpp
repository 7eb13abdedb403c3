/*
 * Checks the containers on their own and in their JSON form: weighted draws, the ring that drops
 * its oldest entries, the wrapped list and the dictionary stored as two lists.
 */
#include "Support/RuntimeTest.h"
#include "common/Containers/CircularBuffer.h"
#include "common/Containers/JsonHelper.h"
#include "common/Containers/SerializableDictionary.h"
#include "common/Containers/WeightedRandomList.h"

namespace {

using namespace testing;
using Qorbel::Lumvark::Global::CircularBuffer;

using ContainersTest = RuntimeTest;

template <class T>
T ReadFrom(std::string_view text) {
    const Json document = ParseJson(text, "test");
    return Read<T>(JsonNode(document, "test"));
}

TEST_F(ContainersTest, AWeightedDrawFollowsTheWeightsAndGivesTiesToTheEarlierItem) {
    auto list =
        ReadFrom<WeightedRandomList<int>>(R"({"list": [{"item": 10, "weight": 0}, {"item": 20, "weight": 1}]})");
    list.Add(30, 3);
    // The weights 0, 1 and 3 add up to 4, so 20 reaches up to 0.25 and 30 from there to 1. A
    // fraction right on a border goes to the earlier item, which is how 0 gives the item without
    // weight.
    for (const auto& [fraction, item] : {std::pair{0.f, 10}, {0.25f, 20}, {0.26f, 30}, {1.f, 30}})
        EXPECT_EQ(list.GetAt(fraction), item) << fraction;
    int heavy = 0;
    for (int i = 0; i < 4000; ++i) heavy += list.GetRandom() == 30;
    // Three quarters of 4000 draws are expected; the margin is over three standard deviations,
    // each about 27.
    EXPECT_NEAR(heavy, 3000, 100);
    // An empty list gives the default value instead of throwing.
    EXPECT_EQ(WeightedRandomList<int>().GetRandom(), 0);
}

TEST_F(ContainersTest, ACircularBufferKeepsTheNewestOldestFirst) {
    CircularBuffer<char> buffer(3);
    for (const char letter : std::string("abcde")) buffer.Add(letter);
    std::string held;
    for (const char letter : buffer) held += letter;
    EXPECT_EQ(held, "cde");
    // Indices count from the oldest entry held, so 2 is the last valid one.
    EXPECT_THAT([&] { buffer[3]; }, ThrowsMessage<std::out_of_range>("Index 3 is out of range."));
    EXPECT_THROW(CircularBuffer<char>(0), std::invalid_argument);
}

TEST_F(ContainersTest, AListIsWrappedAsItems) {
    const std::vector list{1, 2};
    EXPECT_EQ(JsonHelper::ToJson(list), R"({"Items":[1,2]})");
    EXPECT_THAT(JsonHelper::ToJson(list, true), HasSubstr("\n    \"Items\""));
    EXPECT_EQ(JsonHelper::FromJson<int>(JsonHelper::ToJson(list, true)), list);
}

TEST_F(ContainersTest, ADictionaryGoesThroughItsTwoLists) {
    auto dictionary = ReadFrom<SerializableDictionary<int, std::string>>(R"({"keys": [2, 1], "values": ["b", "a"]})");
    dictionary.OnAfterDeserialize();
    dictionary[3] = "c";
    dictionary.OnBeforeSerialize();
    // The lists are rewritten in key order, although the keys came in as 2, 1.
    EXPECT_THAT(dictionary.values, ElementsAre("a", "b", "c"));
    // Leaves three keys with two values, which must be refused.
    dictionary.values.pop_back();
    EXPECT_THROW(dictionary.OnAfterDeserialize(), ContentError);
}

}  // namespace
