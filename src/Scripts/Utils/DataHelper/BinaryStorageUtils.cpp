#include "Scripts/Utils/DataHelper/BinaryStorageUtils.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "Platform/Storage/Files.h"
#include "common/Prelude.h"

namespace Games::Scripts::Utils::DataHelper::BinaryStorageUtils {
namespace {

std::filesystem::path FileOf(std::string_view key) {
    if (!IsPlainName(key)) throw std::invalid_argument(fmt::format("The key \"{}\" is not a plain file name", key));
    return Runtime::Current().Options().dataFolder / key;
}

}  // namespace

// A file is one CBOR text: its length comes first, so a damaged file cannot pass for a shorter text.
void SetString(std::string_view key, std::string_view text) {
    const std::filesystem::path file = FileOf(key);
    std::string bytes;
    Json::to_cbor(Json(text), bytes);
    WriteAtomically(FileSystem::Current(), file, bytes);
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    const std::filesystem::path file = FileOf(key);
    if (!FileSystem::Current().Exists(file)) return std::string(defaultValue);
    return Json::from_cbor(FileSystem::Current().Read(file)).get<std::string>();
}

}  // namespace Games::Scripts::Utils::DataHelper::BinaryStorageUtils
