#include "Platform/Storage/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <random>
#include <ranges>
#include <system_error>

#include "Platform/Core/Runtime.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

/// An open file that closes itself and turns failed calls into exceptions that name it.
class OpenFile {
public:
    OpenFile(const fs::path& path, int flags) : path(path), descriptor(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        Check(descriptor, "open");
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(descriptor); }

    size_t Read(char* buffer, size_t size) { return Check(::read(descriptor, buffer, size), "read"); }
    size_t Write(std::string_view bytes) { return Check(::write(descriptor, bytes.data(), bytes.size()), "write"); }
    void Flush() { Check(::fsync(descriptor), "flush"); }

private:
    size_t Check(ssize_t result, std::string_view action) const {
        if (result >= 0) return static_cast<size_t>(result);
        const int error = errno;
        throw std::system_error(error, std::generic_category(), fmt::format("cannot {} {}", action, path.string()));
    }

    fs::path path;
    int descriptor;
};

struct CurrentFileSystem {
    std::shared_ptr<FileSystem> files = std::make_shared<FileSystem>();
};

/// The letters of a staged copy's own name: lower case only, for the file systems that ignore case.
constexpr std::string_view NameLetters = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr int NameCount = 36 * 36 * 36;
static_assert(NameLetters.size() == 36 && StagedFile::OwnNameLength == 3);
/// How much older than a write's own copy another one must be to count as what a write cut short.
constexpr auto Stale = std::chrono::hours(1);

std::string OwnName(int number) {
    std::string name(StagedFile::OwnNameLength, ' ');
    for (char& letter : name | std::views::reverse) letter = NameLetters[number % 36], number /= 36;
    return name;
}

bool IsOwnName(std::string_view name, std::string_view prefix) {
    return name.size() == prefix.size() + StagedFile::OwnNameLength && name.starts_with(prefix) &&
           name.find_first_not_of(NameLetters, prefix.size()) == std::string_view::npos;
}

}  // namespace

bool FileSystem::Exists(const Path& path) { return fs::exists(path); }

std::string FileSystem::Read(const Path& file) {
    OpenFile input(file, O_RDONLY);
    std::string bytes;
    std::array<char, 4096> buffer{};
    while (const size_t size = input.Read(buffer.data(), buffer.size())) bytes.append(buffer.data(), size);
    return bytes;
}

namespace {

/// The sorted names of what a folder holds directly and passes the test; none when it does not exist.
template <class Keep>
std::vector<std::string> NamesIn(const fs::path& folder, Keep keep) {
    std::vector<std::string> names;
    if (!fs::exists(folder)) return names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (keep(entry)) names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

}  // namespace

std::vector<std::string> FileSystem::ListFolders(const Path& folder) {
    return NamesIn(folder, [](const fs::directory_entry& entry) { return entry.is_directory(); });
}

std::vector<std::string> FileSystem::List(const Path& folder) {
    return NamesIn(folder, [](const fs::directory_entry&) { return true; });
}

std::chrono::system_clock::time_point FileSystem::LastWritten(const Path& path) {
    struct stat status{};
    if (::lstat(path.c_str(), &status) != 0)
        throw std::system_error(errno, std::generic_category(), fmt::format("cannot look at {}", path.string()));
    return std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::seconds(status.st_mtim.tv_sec) + std::chrono::nanoseconds(status.st_mtim.tv_nsec)));
}

void FileSystem::CreateFolders(const Path& folder) { fs::create_directories(folder); }

void FileSystem::Create(const Path& file, std::string_view bytes) {
    OpenFile output(file, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    while (!bytes.empty()) bytes.remove_prefix(output.Write(bytes));
}

void FileSystem::Flush(const Path& file) { OpenFile(file, O_RDONLY | O_NOFOLLOW).Flush(); }

void FileSystem::Rename(const Path& from, const Path& to) {
    fs::rename(from, to);
    try {
        OpenFile(to.parent_path(), O_RDONLY | O_DIRECTORY).Flush();
    } catch (const std::system_error&) {
        // Ignored: the rename has happened, and not every file system can flush a folder.
    }
}

void FileSystem::Remove(const Path& path) { fs::remove_all(path); }

void FileSystem::RemoveFile(const Path& file) {
    const fs::file_status status = fs::symlink_status(file);
    if (fs::is_regular_file(status) || fs::is_symlink(status)) fs::remove(file);
}

FileSystem& FileSystem::Current() { return *Runtime::Current().Service<CurrentFileSystem>().files; }

void FileSystem::Replace(std::shared_ptr<FileSystem> files) {
    Runtime::Current().Service<CurrentFileSystem>().files = std::move(files);
}

StagedFile::StagedFile(FileSystem& files, fs::path file, std::string_view bytes)
    : files(files), file(std::move(file)), temporary(this->file.string() + ".tmp") {
    files.CreateFolders(temporary.parent_path());
    files.RemoveFile(temporary);
    Stage(bytes);
}

StagedFile::StagedFile(FileSystem& files, fs::path file, std::string_view mark, std::string_view bytes)
    : files(files), file(std::move(file)) {
    files.CreateFolders(this->file.parent_path());
    const std::string prefix = this->file.filename().string() + std::string(mark);
    // Each write starts at a name of its own drawn at random, so that two writers seldom try the same one, and a write
    // seldom makes its copy where another is just taking a leftover away.
    std::random_device entropy;
    const int first = std::uniform_int_distribution(0, NameCount - 1)(entropy);
    for (int tried = 0;; ++tried) {
        temporary = this->file.parent_path() / (prefix + OwnName((first + tried) % NameCount));
        try {
            Stage(bytes);
            break;
        } catch (const std::system_error& error) {
            if (error.code() != std::errc::file_exists || tried + 1 == NameCount) throw;
        }
    }
    TakeAwayLeftovers(prefix);
}

void StagedFile::Stage(std::string_view bytes) {
    try {
        files.Create(temporary, bytes);
        files.Flush(temporary);
        if (files.Read(temporary) != bytes) {
            throw std::system_error(std::make_error_code(std::errc::io_error),
                                    fmt::format("{} does not read back as it was written", temporary.string()));
        }
    } catch (const std::system_error& error) {
        // A name that was taken holds what this write did not make, and that stays.
        if (error.code() != std::errc::file_exists) Discard();
        throw;
    } catch (...) {
        Discard();
        throw;
    }
}

void StagedFile::TakeAwayLeftovers(std::string_view prefix) noexcept {
    try {
        const fs::path folder = file.parent_path();
        const auto own = files.LastWritten(temporary);
        for (const std::string& name : files.List(folder))
            if (IsOwnName(name, prefix) && own - files.LastWritten(folder / name) >= Stale)
                files.RemoveFile(folder / name);
    } catch (const std::exception&) {
        // Ignored: nothing reads a leftover, and the next write tries again.
    }
}

StagedFile::~StagedFile() {
    if (!committed) Discard();
}

void StagedFile::Commit() {
    files.Rename(temporary, file);
    committed = true;
}

void StagedFile::Discard() noexcept {
    try {
        files.RemoveFile(temporary);
    } catch (const std::exception&) {
        // Ignored: nothing reads a leftover, and a later write takes it away.
    }
}

void WriteAtomically(FileSystem& files, const fs::path& file, std::string_view bytes) {
    StagedFile(files, file, bytes).Commit();
}

std::string DamagedName(std::string_view name, const std::function<bool(const std::string&)>& isTaken) {
    std::string aside = fmt::format("{}.damaged", name);
    for (int number = 2; isTaken(aside); ++number) aside = fmt::format("{}.damaged{}", name, number);
    return aside;
}

fs::path SetAside(FileSystem& files, const fs::path& file) {
    fs::path aside = DamagedName(file.string(), [&](const std::string& name) { return files.Exists(name); });
    files.Rename(file, aside);
    return aside;
}

bool IsPlainName(std::string_view name) {
    const auto isSeparator = [](char c) { return c == '/' || c == '\\' || c == '\0'; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isSeparator);
}

fs::path UserDataFolder(std::string_view appName) {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && fs::path(data).is_absolute()) return fs::path(data) / appName;
    const char* home = std::getenv("HOME");
    return (home && *home ? fs::path(home) : fs::current_path()) / ".local" / "share" / appName;
}

}  // namespace Platform
