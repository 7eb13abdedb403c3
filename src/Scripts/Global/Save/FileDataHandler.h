#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "Scripts/Global/Save/GameData.h"

/// Reads and writes the save file of each profile, "<root>/<profile>/<file name>", and its backup.
/// A profile id that is not a plain folder name is refused with an error in the log; no id at all does nothing.
class FileDataHandler {
public:
    using ProfileId = std::optional<std::string>;

    FileDataHandler(std::filesystem::path dataDirPath, std::string dataFileName, bool useEncryption);

    /// The profile's record. When the save file cannot be read and the backup can, the backup is restored.
    std::optional<GameData> Load(const ProfileId& profileId, bool allowRestoreFromBackup = true) const;
    /// Replaces the save file and its backup. A failure leaves both as they were, logs one error and returns false.
    bool Save(const GameData& data, const ProfileId& profileId) const;
    /// Renames the files of a profile that could not be loaded, so that a new record does not destroy them.
    void SetAside(const ProfileId& profileId) const;
    /// Removes the folder of a profile that has a save.
    void Delete(const ProfileId& profileId) const;

    std::map<std::string, GameData> LoadAllProfiles() const;
    ProfileId GetMostRecentlyUpdatedProfileId() const;

private:
    struct Paths {
        std::filesystem::path save;
        std::filesystem::path backup;
    };

    std::optional<Paths> PathsOf(const ProfileId& profileId) const;
    std::optional<GameData> Parse(const std::optional<std::string>& bytes) const;
    void Replace(const Paths& paths, const std::string& bytes) const;
    static void SetAside(const Paths& paths);
    std::string EncryptDecrypt(std::string text) const;

    std::filesystem::path dataDirPath;
    std::string dataFileName;
    bool useEncryption;
    std::string encryptionCodeWord;
};
