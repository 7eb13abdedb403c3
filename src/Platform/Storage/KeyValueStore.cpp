/*
 * Holds all values in a map that the constructor loads, answers reads from it, and rewrites the
 * whole file after a change. Failures to read or write the file are logged instead of thrown, so
 * the map can be ahead of the disk. A file that failed to load is remembered in a flag until a
 * write has moved it away.
 */
#include "Platform/Storage/KeyValueStore.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "Platform/Core/Log.h"
#include "Platform/Core/Runtime.h"
#include "Platform/Storage/Files.h"

namespace Platform {

KeyValueStore& KeyValueStore::Get() { return Runtime::Current().Service<KeyValueStore>(); }

KeyValueStore::KeyValueStore() : KeyValueStore(Runtime::Current().Options().dataFolder / FileName) {}

KeyValueStore::KeyValueStore(std::filesystem::path path) : file(std::move(path)) {
    FileSystem& files = FileSystem::Current();
    try {
        if (files.Exists(file)) nlohmann::json::parse(files.Read(file)).get_to(values);
    } catch (const std::exception& error) {
        LogError(fmt::format("{} cannot be read and is set aside: {}", file.string(), error.what()));
        fileIsDamaged = true;
        Write();
    }
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = values.find(key);
    return found == values.end() ? std::string(fallback) : found->second;
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    values[std::string(key)] = value;
    Write();
}

// With "a" and "a.damaged" present, "a" moves to "a.damaged2". For an absent key nothing is
// written, yet a free name is still returned.
std::string KeyValueStore::SetAside(std::string_view key) {
    std::string aside = DamagedName(key, [this](const std::string& name) { return HasKey(name); });
    if (auto entry = values.extract(std::string(key))) {
        values[aside] = std::move(entry.mapped());
        Write();
    }
    return aside;
}

void KeyValueStore::Write() {
    FileSystem& files = FileSystem::Current();
    try {
        if (fileIsDamaged && files.Exists(file)) Platform::SetAside(files, file);
        // If moving the damaged file throws, this is skipped, so the next write tries the move
        // again before replacing anything.
        fileIsDamaged = false;
        // One text that is not UTF-8 must not keep all the others from being written.
        WriteAtomically(files, file,
                        nlohmann::json(values).dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
    } catch (const std::exception& error) {
        LogError(fmt::format("{} could not be written: {}", file.string(), error.what()));
    }
}

}  // namespace Platform
