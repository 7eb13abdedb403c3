/*
 * Loads the product settings from a JSON file and checks each field before it is used. The runtime
 * holds the one instance that Get returns. Each reader reports a bad value through its JSON node
 * with a fixed text, so the value itself stays out of the message.
 */
#include "common/Settings/ProductSettings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Platform/Assets/Content.h"
#include "Platform/Storage/Files.h"
#include "common/Prelude.h"

namespace {

constexpr char SettingsFile[] = "settings.json";

AesKey ReadKey(const JsonNode& node) {
    std::string bytes;
    try {
        bytes = FromBase64(node.AsText());
    } catch (const std::invalid_argument&) {
        // Replaces the decoder's own exception, so that the error belongs to this node and says
        // nothing of the content.
        node.Fail("expected Base64");
    }
    AesKey key{};
    // The copy below fills a fixed array, so the length must match first. For example, 24 Base64
    // characters that end in "==" decode to 16 bytes.
    if (bytes.size() != key.size()) node.Fail("expected 16 bytes");
    std::ranges::copy(bytes, key.begin());
    return key;
}

std::string ReadCodeWord(const JsonNode& node) {
    const std::string& word = node.AsText();
    const auto isLetter = [](char c) { return c >= 'a' && c <= 'z'; };
    // "abcd" passes; "abcde" fails on length and "Abcd" on its capital.
    if (word.size() != 4 || !std::ranges::all_of(word, isLetter)) node.Fail("expected four lowercase letters");
    return word;
}

std::string ReadName(const JsonNode& node) {
    if (!IsPlainName(node.AsText())) node.Fail("expected a plain name, without a separator");
    return node.AsText();
}

}  // namespace

const ProductSettings& ProductSettings::Get() { return Runtime::Current().Service<ProductSettings>(); }

ProductSettings::ProductSettings() {
    // Not through ReadJson: the parser's own complaints quote the text around the mistake.
    const Json document = Json::parse(Content::Get().Read(SettingsFile), nullptr, false, true);
    const JsonNode root(document, SettingsFile);
    // The parser runs with exceptions off and marks a failed document as discarded, so this test
    // must come before any field is read.
    if (document.is_discarded()) root.Fail("the text is not JSON");

    settingsKey = ReadKey(root["settingsKey"]);
    saveCodeWord = ReadCodeWord(root["saveCodeWord"]);
    saveFileName = ReadName(root["saveFileName"]);
    saveProfile = ReadName(root["saveProfile"]);
}
