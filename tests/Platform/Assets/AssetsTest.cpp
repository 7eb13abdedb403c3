/*
 * Checks how assets are loaded, shared and released, and how content folders are searched. Recipe
 * is a small asset type that can refer to another Recipe, so one load can pull in a second and
 * fail through it. The fixture registers the type and writes A, which refers to B, before each
 * test. AmountOf reaches the same loads through a coroutine, so errors are also seen where a task
 * awaits them.
 */
#include "Platform/Assets/Content.h"
#include "Platform/Assets/DataAsset.h"
#include "Support/RuntimeTest.h"

#include <fstream>
#include <set>

using namespace Platform;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::ThrowsMessage;

namespace {

struct Recipe : DataAsset {
    void Declare(Fields& fields) override {
        fields.Add("amount", amount);
        fields.Add("next", next);
    }
    void OnValidate() override { CheckField(amount >= 0, "amount", "is negative"); }

    int amount = 0;
    std::shared_ptr<const Recipe> next;
};

// The address is taken by value because the coroutine may still be suspended in Load after the
// caller's string is gone.
Task<int> AmountOf(std::string address) { co_return (co_await Assets::Load<Recipe>(address))->amount; }

class AssetsTest : public RuntimeTest {
protected:
    AssetsTest() { AddRecipes(); }
    static void AddRecipes() {
        TypeRegistry::Get().Add<Recipe>();
        AddFile("A.asset.json", R"({"type": "Recipe", "amount": 3, "next": "B.asset"})");
        AddFile("B.asset.json", R"({"type": "Recipe", "amount": 4})");
    }
};

TEST_F(AssetsTest, AFirstLoadTakesAFrameAndIsSharedUntilItsLastHolderLetsGo) {
    auto first = Assets::Load<Recipe>("A.asset"), second = Assets::Load<Recipe>("A.asset");
    int heard = 0;
    // This callback throws first on purpose: the second must still run, and the error must turn up
    // in TakeErrors.
    first.OnCompleted([](auto) { throw std::runtime_error("bad callback"); });
    first.OnCompleted([&](auto recipe) { heard = recipe->amount; });
    EXPECT_FALSE(first.IsDone());
    Step();
    EXPECT_EQ(heard, 3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("bad callback")));
    EXPECT_EQ(first.Result(), second.Result());
    // B came in as A's next, so awaiting it takes no further frame.
    EXPECT_TRUE(AmountOf("B.asset").IsDone());

    // One handle to A remains, and A's next keeps B loaded. Dropping the second handle frees both.
    first.Release();
    EXPECT_THAT(Assets::Get().LoadedAddresses(), ElementsAre("A.asset", "B.asset"));
    second = {};
    EXPECT_THAT(Assets::Get().LoadedAddresses(), IsEmpty());
}

TEST_F(AssetsTest, AFailedLoadThrowsInItsAwaiterAndIsNotRemembered) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"type": "Menu"})", "C.asset.json: type: there is no such kind"},
        {R"({"type": "Recipe", "amount": -1})", "C.asset.json: amount: is negative"},
        {R"({"type": "Recipe", "next": "D.asset"})", "C.asset.json: next: D.asset.json: there is no such file"},
        {R"({"type": "Recipe", "next": "C.asset"})", "C.asset.json: next: C.asset: it refers to itself"},
        {std::string(100'000, '['), "C.asset.json: nested too deeply"},
    };
    for (const auto& [text, complaint] : cases) {
        // Each round rewrites the same address, so a remembered failure would show up as the
        // previous round's complaint.
        AddFile("C.asset.json", text);
        EXPECT_THAT([&] { Await(AmountOf("C.asset")); }, ThrowsMessage<ContentError>(HasSubstr(complaint)));
    }
    AddFile("C.asset.json", R"({"type": "Recipe", "amount": 5})");
    EXPECT_EQ(Await(AmountOf("C.asset")), 5);

    // Holding the Recipe keeps C loaded, so the request for a Template meets an asset of another
    // type.
    const auto held = Assets::LoadNow<Recipe>("C.asset");
    EXPECT_THAT([] { Assets::LoadNow<Template>("C.asset"); }, ThrowsMessage<ContentError>(HasSubstr("not a Template")));
}

TEST_F(AssetsTest, SlowLoadsHoldBackEvenALoadedAsset) {
    options.slowLoads = 3;
    Restart();
    AddRecipes();
    const auto held = Assets::LoadNow<Recipe>("A.asset");
    std::set<int64_t> lengths;
    // The set gathers the distinct waits in frames; 40 loads give each of 1, 2 and 3 ample chance
    // to occur.
    for (int i = 0; i < 40; ++i) {
        const int64_t start = Time::FrameCount();
        Await(AmountOf("A.asset"));
        lengths.insert(Time::FrameCount() - start);
    }
    EXPECT_THAT(lengths, ElementsAre(1, 2, 3));
}

TEST_F(AssetsTest, AnEarlierFolderStandsInForALaterOneAndNoPathLeadsOut) {
    const auto& top = dataFolder.Path();
    // Each file contains its own path, so what Read returns tells which folder it came from.
    for (const std::string file : {"patch/both", "base/both", "base/only", "secret"}) {
        std::filesystem::create_directories((top / file).parent_path());
        std::ofstream(top / file) << file;
    }
    options.contentFolders = {top / "patch", top / "base"};
    Restart();

    EXPECT_EQ(Content::Get().Read("both"), "patch/both");
    EXPECT_EQ(Content::Get().Read("only"), "base/only");
    EXPECT_THAT(Content::Get().List(), ElementsAre("both", "only"));
    EXPECT_THROW(Content::Get().Read("../secret"), ContentError);
    EXPECT_THROW(Content::Get().Read(top / "secret"), ContentError);
}

TEST_F(AssetsTest, AwaitingAnEmptyHandleThrows) {
    EXPECT_THROW(Await([]() -> Task<> { co_await AssetHandle<Recipe>(); }()), MissingObjectError);
}

}  // namespace
