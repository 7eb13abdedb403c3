/*
 * Checks stored settings from the outside as well as through their own functions. Values go
 * through LocalStorageUtils into an encrypted prefs.json, which is decrypted with the openssl
 * tool, read again after a restart, or replaced with damaged text through KeyValueStore. The later
 * tests cover the variables that cache a stored value and the product settings that supply the
 * key, whose error messages must not reveal it.
 */
#include <cstdio>
#include <nlohmann/json.hpp>

#include "Platform/Assets/Content.h"
#include "Platform/Storage/KeyValueStore.h"
#include "Support/FileFaults.h"
#include "Support/RuntimeTest.h"
#include "common/Settings/EncryptUtils.h"
#include "common/Settings/ProductSettings.h"
#include "common/Settings/SettingVar.h"

namespace {

using namespace Platform;
using namespace testing;
namespace Store = LocalStorageUtils;

using SettingsTest = RuntimeTest;

// Runs the command in a shell and collects what it prints; the pointer's deleter closes the pipe
// on return.
std::string OutputOf(const std::string& command) {
    const std::unique_ptr<FILE, decltype(&pclose)> output(popen(command.c_str(), "r"), pclose);
    std::string text;
    // `c` has to be an int, since a char could not tell EOF from a byte of 255.
    for (int c = 0; (c = std::fgetc(output.get())) != EOF;) text += static_cast<char>(c);
    return text;
}

TEST_F(SettingsTest, AStoredValueDecryptsWithTheOpensslTool) {
    // Sixteen characters but seventeen bytes, as é takes two in UTF-8, so the text spills into a
    // second cipher block. The next one fills its block exactly, and the padding then takes a
    // whole block of its own.
    Store::SetString("text", "sixteen bytes: é");
    Store::SetString("block", "exactly 16 bytes");
    Store::SetInt("int", -5);
    Store::SetFloat("float", 1234.5f);
    Store::SetBoolean("flag", true);

    const auto stored = nlohmann::json::parse(FilesIn(dataFolder.Path()).at("prefs.json"));
    const std::string key = Content::Get().ReadJson("settings.json")["settingsKey"];
    // openssl wants the key in hexadecimal, so the shell part turns the base64 key from
    // settings.json into that form.
    const auto decrypt = [&](const char* name) {
        return OutputOf(fmt::format(
            "echo {} | openssl enc -d -aes-128-ecb -a -A -K $(echo {} | base64 -d | od -An -v -tx1 | tr -d ' ')",
            stored[name].get<std::string>(), key));
    };
    EXPECT_EQ(decrypt("text"), "sixteen bytes: é");
    EXPECT_EQ(decrypt("block"), "exactly 16 bytes");
    EXPECT_EQ(decrypt("int"), "-5");
    EXPECT_EQ(decrypt("float"), "1234.5");
    EXPECT_EQ(decrypt("flag"), "1");
}

TEST_F(SettingsTest, ValuesComeBackInTheNextRunAndInAnotherLanguage) {
    struct DecimalComma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // Under this locale a stream would write 1234.1 as 1.234,1. Storing must ignore it, or the
    // value could not be read once the old locale is back. The locale owns the facet and deletes
    // it.
    const std::locale before = std::locale::global(std::locale(std::locale(), new DecimalComma));
    Store::SetFloat("float", 1234.1f);
    Store::SetLong("long", INT64_MIN);
    Store::SetDeviceID("phone");
    std::locale::global(before);

    Restart();
    EXPECT_EQ(Store::GetFloat("float"), 1234.1f);
    EXPECT_EQ(Store::GetLong("long"), INT64_MIN);
    EXPECT_EQ(Store::GetString("dv"), "phone");
}

TEST_F(SettingsTest, AMissingValueGivesTheDefaultAndAnUnreadableOneThrows) {
    KeyValueStore::Get().SetString("empty", "");
    EXPECT_EQ(Store::GetInt("empty", 7), 7);
    EXPECT_EQ(Store::GetString("absent", "none"), "none");
    EXPECT_FALSE(Store::HasKey("absent"));

    // The last two decrypt properly and fail as numbers: one has text after its digit, the other
    // is INT_MAX + 1.
    for (const std::string& stored :
         {std::string("not base64!"), std::string("AA=A"), ToBase64("short"), ToBase64(AesEncrypt(AesKey{}, "5")),
          EncryptUtils::Encrypt("5 apples"), EncryptUtils::Encrypt("2147483648")}) {
        KeyValueStore::Get().SetString("bad", stored);
        EXPECT_THROW(Store::GetInt("bad"), std::invalid_argument) << stored;
    }
    EXPECT_EQ(EncryptUtils::DecryptBase64("aGn/\nIQ=="), "hi?!");
}

TEST_F(SettingsTest, AVariableReadsOnceAndWritesThrough) {
    Store::SetInt("n", 2);
    std::vector<int> heard;
    IntVar number("n", 0, [&](int value) { heard.push_back(value); });
    number.AddValueWithoutDispatch(10);
    EXPECT_EQ(number.Value(), 2) << "adding to an unread variable does nothing";
    // The stored 2 reads as false. The default of true counts only for a key that is absent, as
    // the next line shows.
    EXPECT_FALSE(BooleanVar("n", true).Value());
    EXPECT_TRUE(BooleanVar("absent", true).Value());

    // A variable that has read its value keeps it, so this write behind its back goes unnoticed.
    Store::SetInt("n", 3);
    EXPECT_EQ(number.Value(), 2);
    // `SetValue` stores and reports INT_MAX. The silent addition wraps round to INT_MIN in memory,
    // `Dispatch` reports that, and the store still holds INT_MAX.
    number.SetValue(INT_MAX);
    number.AddValueWithoutDispatch(1);
    number.Dispatch();
    EXPECT_THAT(heard, ElementsAre(INT_MAX, INT_MIN));
    EXPECT_EQ(Store::GetInt("n"), INT_MAX);

    FloatVar fraction("f", 1);
    // Unlike the IntVar above, an unread FloatVar takes the addition as its value: 0.5, and not
    // 1.5 with the default.
    fraction.AddValueWithoutDispatch(0.5f);
    EXPECT_EQ(fraction.Value(), 0.5f);
}

TEST_F(SettingsTest, BadProductSettingsAreRefusedWithoutRepeatingASecret) {
    // This key is accepted, so the last two cases get as far as the field they spoil. Each text
    // contains "secret", which lets one check catch a message that quotes its input.
    const std::string key = R"({"settingsKey": "secretsecretsecretsecg==", )";
    const std::pair<std::string, const char*> cases[] = {
        {R"({"settingsKey": "secret)", "not JSON"},
        {R"({"settingsKey": "secretAA"})", "settingsKey"},
        {key + R"("saveCodeWord": "secret"})", "saveCodeWord"},
        {key + R"("saveCodeWord": "word", "saveFileName": "../x"})", "saveFileName"},
    };
    for (const auto& [text, complaint] : cases) {
        AddFile("settings.json", text);
        EXPECT_THAT([] { ProductSettings::Get(); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr(complaint), Not(HasSubstr("secret")))));
    }
}

}  // namespace
