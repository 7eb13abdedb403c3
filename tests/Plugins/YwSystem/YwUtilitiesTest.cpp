#include "Plugins/YwSystem/YwAutoComponents.h"

#include "Platform/Scene/World.h"
#include "Plugins/Types.h"
#include "Plugins/YwSystem/YwReflection.h"
#include "Support/RuntimeTest.h"

namespace {

class ScreenUtilities : public RuntimeTest {
protected:
    ScreenUtilities() { RegisterPluginTypes(TypeRegistry::Get()); }
};

TEST_F(ScreenUtilities, TheTopObjectGetsOneRootWhoseFieldsCanBeReachedByName) {
    const auto top = Spawn(R"({"children": {"A": {"children": {"B": {"components": {"YwAutoController": {}}}}},
                                            "C": {"components": {"YwAutoController": {}}}}})");
    ASSERT_EQ(FindAll<YwRoot>().size(), 1u);
    YwRoot& root = *top->GetComponent<YwRoot>();

    YwReflection::SetPropValue(root, "PreventLoadCallBack", true);
    EXPECT_TRUE(root.PreventLoadCallBack);
    EXPECT_THROW(YwReflection::GetPropValue<int>(root, "PreventLoadCallBack"), std::invalid_argument);
    EXPECT_THROW(YwReflection::GetPropValue<bool>(root, "Absent"), std::invalid_argument);
}

TEST_F(ScreenUtilities, OnlyTheFirstEventSystemStays) {
    const auto first = Make<YwEventSystemAutoDestroy>(), second = Make<YwEventSystemAutoDestroy>();
    Step();
    EXPECT_FALSE(second);
    World::Get().UnloadScenes();
    EXPECT_TRUE(first);
}

}  // namespace
