/*
 * Stores each profile's record twice, as a save file and a backup with the same bytes, and accepts
 * bytes only if they parse as a record. Saving encodes the record, parses it back as a check,
 * stages both files and then commits them. Loading prefers the save file and falls back to the
 * backup. Listing profiles and finding the latest go through the same loading, so they too can
 * restore a save file.
 */
#include "Scripts/Global/Save/FileDataHandler.h"

#include <fmt/format.h>

#include "Platform/Core/Log.h"
#include "Platform/Storage/Files.h"
#include "common/Settings/ProductSettings.h"

using Platform::FileSystem;
using Platform::LogError;
using Platform::StagedFile;

namespace {

constexpr char BackupExtension[] = ".bak";

// A missing file and a failed read both give an empty result, which Parse passes on as no record.
std::optional<std::string> TryRead(const std::filesystem::path& file) {
    try {
        return FileSystem::Current().Read(file);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// Gives a file back the content it had, or removes it when it had none.
void TryRestore(const std::filesystem::path& file, const std::optional<std::string>& bytes) {
    try {
        if (bytes) Platform::WriteAtomically(FileSystem::Current(), file, *bytes);
        else FileSystem::Current().Remove(file);
    } catch (const std::exception&) {
        // Ignored: the profile's other file holds a whole record, and the next save writes both.
    }
}

}  // namespace

FileDataHandler::FileDataHandler(std::filesystem::path dataDirPath, std::string dataFileName, bool useEncryption)
    : dataDirPath(std::move(dataDirPath)),
      dataFileName(std::move(dataFileName)),
      useEncryption(useEncryption),
      encryptionCodeWord(ProductSettings::Get().saveCodeWord) {}

std::optional<GameData> FileDataHandler::Load(const ProfileId& profileId, bool allowRestoreFromBackup) const {
    const auto paths = PathsOf(profileId);
    if (!paths) return std::nullopt;
    if (auto data = Parse(TryRead(paths->save)); data || !allowRestoreFromBackup) return data;

    const auto backup = TryRead(paths->backup);
    auto data = Parse(backup);
    // Writes back the raw bytes just read, still encoded. The record is returned even if this
    // write fails.
    if (data) TryRestore(paths->save, backup);
    return data;
}

bool FileDataHandler::Save(const GameData& data, const ProfileId& profileId) const {
    const auto paths = PathsOf(profileId);
    if (!paths) return false;
    try {
        const std::string bytes = EncryptDecrypt(data.ToJson());
        // Checks the encoded bytes by the same route a load takes, before any file is touched. The
        // throw ends in the catch below, so the caller sees only false.
        if (!Parse(bytes)) throw std::runtime_error("Save file could not be verified and backup could not be created.");
        Replace(*paths, bytes);
        return true;
    } catch (const std::exception& error) {
        LogError(fmt::format("The game could not be saved: {}", error.what()));
        return false;
    }
}

void FileDataHandler::Replace(const Paths& paths, const std::string& bytes) const {
    FileSystem& files = FileSystem::Current();
    // Both files are staged before either is committed, so trouble in writing the second leaves
    // the first one's target as it was.
    StagedFile save(files, paths.save, bytes);
    StagedFile backup(files, paths.backup, bytes);

    // Read before the commit overwrites it, since the catch below needs these bytes to undo the
    // backup.
    const auto oldBackup = TryRead(paths.backup);
    // One readable file is enough to skip this; only when neither holds a record are the existing
    // ones renamed out of the way.
    if (!Parse(oldBackup) && !Parse(TryRead(paths.save))) SetAside(paths);

    // The save file goes last, so that it is the backup which has to be taken back when only one rename works.
    backup.Commit();
    try {
        save.Commit();
    } catch (const std::exception&) {
        // Without an old backup this removes the new one. TryRestore swallows its own errors, so
        // the rethrow reports the failed commit.
        TryRestore(paths.backup, oldBackup);
        throw;
    }
}

void FileDataHandler::SetAside(const ProfileId& profileId) const {
    try {
        if (const auto paths = PathsOf(profileId)) SetAside(*paths);
    } catch (const std::exception& error) {
        LogError(fmt::format("An unreadable save could not be set aside: {}", error.what()));
    }
}

void FileDataHandler::SetAside(const Paths& paths) {
    FileSystem& files = FileSystem::Current();
    for (const auto& file : {paths.save, paths.backup}) {
        if (!files.Exists(file)) continue;
        LogError(fmt::format("{} cannot be read and is kept as {}", file.string(),
                             Platform::SetAside(files, file).string()));
    }
}

void FileDataHandler::Delete(const ProfileId& profileId) const {
    const auto paths = PathsOf(profileId);
    if (!paths) return;
    try {
        FileSystem& files = FileSystem::Current();
        // The whole profile folder goes, with whatever else it holds, but only if one of the two
        // files shows that it is a profile.
        if (files.Exists(paths->save) || files.Exists(paths->backup)) files.Remove(paths->save.parent_path());
    } catch (const std::exception&) {
        // Ignored: a profile that could not be deleted is simply still listed.
    }
}

std::map<std::string, GameData> FileDataHandler::LoadAllProfiles() const {
    std::map<std::string, GameData> profiles;
    try {
        for (const std::string& folder : FileSystem::Current().ListFolders(dataDirPath)) {
            // Skipped here because PathsOf would log an error for each such folder.
            if (!Platform::IsPlainName(folder)) continue;
            if (auto data = Load(folder)) profiles.emplace(folder, std::move(*data));
        }
    } catch (const std::exception& error) {
        LogError(fmt::format("The profiles could not be listed: {}", error.what()));
    }
    return profiles;
}

FileDataHandler::ProfileId FileDataHandler::GetMostRecentlyUpdatedProfileId() const {
    ProfileId latest;
    // Ticks clears the top bit and is never negative, so even a record with 0 ticks beats this
    // start value.
    int64_t latestTicks = -1;
    for (const auto& [id, data] : LoadAllProfiles()) {
        const int64_t ticks = BinaryDate::Ticks(data.LastUpdated);
        // A tie keeps the earlier id in map order: with a at 500, b at 700 and c at 700, the
        // result is b.
        if (ticks <= latestTicks) continue;
        latest = id;
        latestTicks = ticks;
    }
    return latest;
}

std::optional<FileDataHandler::Paths> FileDataHandler::PathsOf(const ProfileId& profileId) const {
    if (!profileId) return std::nullopt;
    if (!Platform::IsPlainName(*profileId)) {
        LogError(fmt::format("The profile id \"{}\" is not a plain folder name", *profileId));
        return std::nullopt;
    }
    const std::filesystem::path folder = dataDirPath / *profileId;
    return Paths{folder / dataFileName, folder / (dataFileName + BackupExtension)};
}

std::optional<GameData> FileDataHandler::Parse(const std::optional<std::string>& bytes) const {
    if (!bytes) return std::nullopt;
    try {
        return GameData::FromJson(EncryptDecrypt(*bytes));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// A record's text and the code word are both ASCII, so a byte is a character before and after.
std::string FileDataHandler::EncryptDecrypt(std::string text) const {
    if (!useEncryption) return text;
    // XOR with the repeating code word undoes itself, so one method serves both directions: 0x41
    // with 0x6B gives 0x2A, and 0x2A with 0x6B gives 0x41 again. With a word of 3 characters, byte
    // 5 uses character 2.
    for (size_t i = 0; i < text.size(); ++i) text[i] ^= encryptionCodeWord[i % encryptionCodeWord.size()];
    return text;
}
