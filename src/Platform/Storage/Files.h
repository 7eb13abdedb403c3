#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// Every operation by which the player's data reaches the disk. Each throws std::system_error when it fails.
class FileSystem {
public:
    using Path = std::filesystem::path;

    virtual ~FileSystem() = default;

    virtual bool Exists(const Path& path);
    virtual std::string Read(const Path& file);
    /// The names of the folders directly inside a folder, sorted; none when it does not exist.
    virtual std::vector<std::string> ListFolders(const Path& folder);
    /// The names of everything directly inside a folder, sorted; none when it does not exist.
    virtual std::vector<std::string> List(const Path& folder);
    /// When what is at the path was last written: for a link, the link itself.
    virtual std::chrono::system_clock::time_point LastWritten(const Path& path);

    virtual void CreateFolders(const Path& folder);
    /// Makes a new file with the bytes. When anything is at its name already, a link included, that stays as it is
    /// and the error is `std::errc::file_exists`: no link is followed.
    virtual void Create(const Path& file, std::string_view bytes);
    /// Returns once what was written would survive a power cut.
    virtual void Flush(const Path& file);
    /// Replaces `to` in one step.
    virtual void Rename(const Path& from, const Path& to);
    /// Removes a file, or a folder with everything in it. Nothing there is not a failure.
    virtual void Remove(const Path& path);
    /// Removes a regular file, or a link but never what it leads to. A folder, or nothing there, is left as it is, and
    /// is not a failure.
    virtual void RemoveFile(const Path& file);

    /// The file system of the current runtime: the real one, unless it was replaced.
    static FileSystem& Current();
    static void Replace(std::shared_ptr<FileSystem> files);
};

/// New content for a file, written, flushed and read back beside it. The staged copy is a new file, made without
/// following a link. The file is untouched until `Commit`; without it, the staged copy is removed, and nothing else.
class StagedFile {
public:
    /// Staged in "<file>.tmp": a name that only the file's writer uses, so a file there is what a write cut short left,
    /// and a link there is nobody's: either is taken away first, a link without following it. A folder at that name
    /// stays, and the write fails.
    StagedFile(FileSystem& files, std::filesystem::path file, std::string_view bytes);
    /// For a file that several writers may replace at once, among neighbours that are not all its owner's: each write
    /// stages at a name of its own, "<file>", `mark` and `OwnNameLength` letters or digits, one that it makes new,
    /// trying another while a name is taken, so no write reaches what another staged. `mark` is what no other name in
    /// the folder holds. What a write cut short leaves at such a name is taken away by a later write once it is an hour
    /// older than that write's own copy, as no write takes so long.
    StagedFile(FileSystem& files, std::filesystem::path file, std::string_view mark, std::string_view bytes);
    static constexpr size_t OwnNameLength = 3;

    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    ~StagedFile();

    void Commit();

private:
    void Stage(std::string_view bytes);
    void TakeAwayLeftovers(std::string_view prefix) noexcept;
    void Discard() noexcept;

    FileSystem& files;
    std::filesystem::path file;
    std::filesystem::path temporary;
    bool committed = false;
};

/// Replaces a file so that it holds either all of its old content or all of the new, whatever happens meanwhile.
void WriteAtomically(FileSystem& files, const std::filesystem::path& file, std::string_view bytes);

/// "<name>.damaged", numbered when that is taken.
std::string DamagedName(std::string_view name, const std::function<bool(const std::string&)>& isTaken);

/// Renames a damaged file to its `DamagedName`, so that it can still be rescued by hand.
std::filesystem::path SetAside(FileSystem& files, const std::filesystem::path& file);

/// Whether a name stays inside the folder it is joined to: not empty, not "." or "..", and without a separator.
bool IsPlainName(std::string_view name);

/// Where this user's programs keep their data: "$XDG_DATA_HOME/<appName>" or "~/.local/share/<appName>".
std::filesystem::path UserDataFolder(std::string_view appName);

}  // namespace Platform
