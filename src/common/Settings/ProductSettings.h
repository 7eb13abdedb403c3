#pragma once

#include <string>

#include "Platform/Storage/Cipher.h"

/// The product's configuration, from "settings.json" in the content folder. The key and the code word are secrets:
/// no message repeats them, not even one that says they are malformed.
struct ProductSettings {
    Platform::AesKey settingsKey{};  ///< Encrypts the values of the key-value store.
    std::string saveCodeWord;        ///< Scrambles the save file, when that is switched on.
    std::string saveFileName;
    std::string saveProfile;  ///< The profile that a first run creates.

    /// The settings of the current runtime, read on first use. Throws ContentError when they are unusable.
    static const ProductSettings& Get();
    ProductSettings();
};
