#include "Scripts/Utils/DataHelper/BinaryStorageUtils.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <climits>

#include "Platform/Storage/Files.h"
#include "Platform/Storage/KeyValueStore.h"
#include "Scripts/Utils/Device/Screenshots.h"
#include "common/Prelude.h"
#include "common/Settings/ProductSettings.h"

namespace Games::Scripts::Utils::DataHelper::BinaryStorageUtils {
namespace {

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
    return lowered;
}

/// The settings store with its copies, the screenshots, and the save profiles, each a folder (the one that a first
/// run makes may not be there yet). Case is ignored, for the file systems that ignore it.
bool IsTheGames(std::string_view key, const std::filesystem::path& folder) {
    const std::string name = Lowered(key), store = Lowered(KeyValueStore::FileName);
    if (name == store || name.starts_with(store + ".")) return true;
    if (name == Lowered(ScreenshotCapture::Folder) || name == Lowered(ProductSettings::Get().saveProfile)) return true;
    return std::ranges::any_of(FileSystem::Current().ListFolders(folder),
                               [&](const std::string& profile) { return Lowered(profile) == name; });
}

/// A write stages beside the key's file, under its name, a backslash and a name of the write's own. No key may hold a
/// backslash, so no key names a staged copy: neither a write nor its clean-up can reach another key's file, and what a
/// write cut short leaves there is this key's. Several writers of one key each stage their own copy.
constexpr std::string_view StagingMark = "\\";
/// The longest key whose staged copies' names are still file names.
constexpr size_t LongestKey = NAME_MAX - StagingMark.size() - StagedFile::OwnNameLength;

std::filesystem::path FileOf(std::string_view key) {
    if (!IsPlainName(key)) throw std::invalid_argument(fmt::format("The key \"{}\" is not a plain file name", key));
    if (key.size() > LongestKey) {
        throw std::invalid_argument(
            fmt::format("A key of {} bytes is too long: its staged copy's name would pass the {} bytes of a file name",
                        key.size(), NAME_MAX));
    }
    const std::filesystem::path& folder = Runtime::Current().Options().dataFolder;
    if (IsTheGames(key, folder))
        throw std::invalid_argument(fmt::format("The key \"{}\" names a file that the game keeps", key));
    return folder / key;
}

}  // namespace

// A file is one CBOR text: its length comes first, so a damaged file cannot pass for a shorter text.
void SetString(std::string_view key, std::string_view text) {
    const std::filesystem::path file = FileOf(key);
    std::string bytes;
    Json::to_cbor(Json(text), bytes);
    StagedFile(FileSystem::Current(), file, StagingMark, bytes).Commit();
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    const std::filesystem::path file = FileOf(key);
    if (!FileSystem::Current().Exists(file)) return std::string(defaultValue);
    return Json::from_cbor(FileSystem::Current().Read(file)).get<std::string>();
}

}  // namespace Games::Scripts::Utils::DataHelper::BinaryStorageUtils
