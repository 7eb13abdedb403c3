#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Platform {

/// Small texts that outlive the process, kept as one JSON object in "prefs.json" in the data folder.
/// Every change is written through. A write that fails is logged, and goes out with the next one.
class KeyValueStore {
public:
    /// Its file in the data folder. Copies of it are named after it: "prefs.json.tmp", "prefs.json.damaged".
    static constexpr std::string_view FileName = "prefs.json";

    /// The store of the current runtime, read on first use.
    static KeyValueStore& Get();

    KeyValueStore();
    /// Reads the file. One that cannot be read is logged and set aside, and the store starts empty.
    explicit KeyValueStore(std::filesystem::path file);

    bool HasKey(std::string_view key) const { return values.contains(key); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetString(std::string_view key, std::string_view value);
    /// Moves a value that its reader cannot use to "<key>.damaged" (numbered when that is taken); returns that key.
    std::string SetAside(std::string_view key);

private:
    void Write();

    std::filesystem::path file;
    std::map<std::string, std::string, std::less<>> values;
    bool fileIsDamaged = false;
};

}  // namespace Platform
