/*
 * Tests that WithArticle picks "a" or "an" by sound rather than by first letter.
 */
#include <gtest/gtest.h>

#include "Platform/Core/TypeName.h"

using namespace Platform;

namespace {

TEST(TypeNameTest, AnArticleGoesByHowTheNameIsReadOut) {
    // UserData starts with a "you" sound and takes "a", while the S of SVGPicture is read "ess"
    // and takes "an".
    for (const auto& [name, written] : std::initializer_list<std::pair<const char*, const char*>>{
             {"AudioClip", "an AudioClip"},
             {"Explode", "an Explode"},
             {"IProjectilePattern", "an IProjectilePattern"},
             {"UpgradeBar", "an UpgradeBar"},
             {"UserData", "a UserData"},
             {"ParticleSystem", "a ParticleSystem"},
             {"UIScaler", "a UIScaler"},
             {"YwRoot", "a YwRoot"},
             {"SVGPicture", "an SVGPicture"},
         })
        EXPECT_EQ(WithArticle(name), written);
}

}  // namespace
