/*
 * Makes file work go wrong in three ways: by a file system that fails at a chosen operation, by
 * killing a child process amid its writes, and by letting two child processes write at once.
 * `ForEachFileOperation` tries one victim after another until the work no longer reaches it, which
 * `RunWithFault` reports. The children answer through pipes, whose end of file tells the parent
 * that no more will come.
 */
#include "Support/FileFaults.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <system_error>
#include <thread>

#include "Platform/Core/Random.h"
#include "Platform/Storage/Files.h"

using Platform::FileSystem;

namespace {

// Counts the calls and leaves the real work to the base class. `Step` comes before that work, so a
// failing operation changes nothing, except in `Create`. With victim 2 and `Once`, calls 0 and 1
// pass, call 2 throws and call 3 passes again.
class FaultyFileSystem final : public FileSystem {
public:
    FaultyFileSystem(FileFault fault, int victim) : fault(fault), victim(victim) {}

    bool WasReached() const { return count > victim; }

    bool Exists(const Path& path) override { return Step(), FileSystem::Exists(path); }
    std::string Read(const Path& file) override { return Step(), FileSystem::Read(file); }
    std::vector<std::string> List(const Path& folder) override { return Step(), FileSystem::List(folder); }
    std::chrono::system_clock::time_point LastWritten(const Path& path) override {
        return Step(), FileSystem::LastWritten(path);
    }
    void CreateFolders(const Path& folder) override { Step(), FileSystem::CreateFolders(folder); }
    void Flush(const Path& file) override { Step(), FileSystem::Flush(file); }
    void Rename(const Path& from, const Path& to) override { Step(), FileSystem::Rename(from, to); }
    void Remove(const Path& path) override { Step(), FileSystem::Remove(path); }
    void RemoveFile(const Path& file) override { Step(), FileSystem::RemoveFile(file); }
    void Create(const Path& file, std::string_view bytes) override {
        // `IsDue` has to be asked before `Step` moves the count on. Of five bytes, two are
        // written.
        FileSystem::Create(file, IsDue() ? bytes.substr(0, bytes.size() / 2) : bytes);
        Step();
    }

private:
    bool IsDue() const { return fault == FileFault::FromThenOn ? count >= victim : count == victim; }
    void Step() {
        // A silent fault never throws, so it has an effect only in `Create`; at other operations
        // it merely counts as reached.
        const bool fails = IsDue() && fault != FileFault::SilentShortWrite;
        // Counted before the throw, so that the victim shows as reached and the next call gets a
        // new number.
        ++count;
        if (fails) throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
    }

    FileFault fault;
    int victim;
    int count = 0;
};

}  // namespace

std::map<std::string, std::string> FilesIn(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    // The folder must exist, or the iterator throws. Files are read through a plain `FileSystem`,
    // past any faulty one that has been put in place.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files[entry.path().lexically_relative(folder)] = FileSystem().Read(entry.path());
    return files;
}

void PutFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    // Written without `FileSystem`, so it never counts as an operation. The temporary stream
    // closes the file at the end of the statement.
    std::ofstream(file, std::ios::binary) << bytes;
}

// `work` has to catch the injected errors itself, as the normal file system is put back only once
// it returns.
bool RunWithFault(FileFault fault, int victim, const std::function<void()>& work) {
    const auto files = std::make_shared<FaultyFileSystem>(fault, victim);
    FileSystem::Replace(files);
    work();
    FileSystem::Replace(std::make_shared<FileSystem>());
    return files->WasReached();
}

void ForEachFileOperation(const std::function<bool(int)>& run) {
    // Work that takes three operations runs four times, with victims 0 to 3; the last run is free
    // of faults and ends the loop.
    for (int victim = 0; victim < MostFileOperations; ++victim)
        if (!run(victim)) return;
    ADD_FAILURE() << "Still reached a fault at file operation " << MostFileOperations << ", so it would never end";
}

int KillWhileWriting(int first, const std::function<void(int)>& write) {
    int ends[2];
    // A failed pipe also ends up as -1, so one check serves both calls.
    const pid_t child = ::pipe(ends) == 0 ? ::fork() : -1;
    if (child < 0) throw std::system_error(errno, std::generic_category());
    if (child == 0) {
        ::close(ends[0]);
        for (int number = first;; ++number) {
            write(number);
            // Sent only after `write` has returned, so each number that the parent reads stands
            // for a finished call.
            if (::write(ends[1], &number, sizeof number) < 0) ::_exit(1);
        }
    }
    ::close(ends[1]);

    int finished = 0;
    // The parent has closed its own writing end, so once the child is dead and the pipe is empty
    // this gives false and leaves `finished` alone.
    const auto hearOfNext = [&] { return ::read(ends[0], &finished, sizeof finished) == sizeof finished; };
    const auto start = std::chrono::steady_clock::now();
    if (!hearOfNext()) throw std::runtime_error("The child never finished a write");
    // Measured against the first write, so that the kill falls anywhere in the next ones however fast the disk is.
    std::this_thread::sleep_for((std::chrono::steady_clock::now() - start) * Platform::Random::Range(0.f, 2.f));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    while (hearOfNext()) continue;
    ::close(ends[0]);
    // The pipe was drained after the kill, so this is the last number reported: after 5, 6 and 7
    // it is 7, and call 8 may have got anywhere.
    return finished;
}

int KillCount() {
    const char* count = std::getenv("LUMVARK_KILLS");
    return count ? std::stoi(count) : 8;
}

std::array<int, 2> WriteInTwoProcesses(int count, const std::function<void(int, int)>& write) {
    int start[2], results[2];
    if (::pipe(start) != 0 || ::pipe(results) != 0) throw std::system_error(errno, std::generic_category());
    std::array<pid_t, 2> children{};
    for (int writer = 0; writer < 2; ++writer) {
        children[writer] = ::fork();
        if (children[writer] < 0) throw std::system_error(errno, std::generic_category());
        if (children[writer] == 0) {
            ::close(start[1]), ::close(results[0]);
            // The child has closed its copy of the writing end of `start`; while it held one, the
            // read below could not see the end of file.
            char go = 0;
            // Both begin when the parent closes its end, so that their writes overlap from the first.
            while (::read(start[0], &go, 1) > 0) continue;
            int failed = 0;
            for (int n = 0; n < count; ++n) {
                try {
                    write(writer, n);
                } catch (const std::exception&) {
                    ++failed;
                }
            }
            // Carries the writer's number, as the two may finish in either order.
            const std::array<int, 2> result{writer, failed};
            ::_exit(::write(results[1], result.data(), sizeof result) == sizeof result ? 0 : 1);
        }
    }
    ::close(start[0]), ::close(start[1]), ::close(results[1]);
    // -1 marks a writer that has not reported, which tells one that died from one with no failed
    // calls.
    std::array<int, 2> failures{-1, -1}, result{};
    while (::read(results[0], result.data(), sizeof result) == sizeof result) failures.at(result[0]) = result[1];
    ::close(results[0]);
    for (const pid_t child : children) ::waitpid(child, nullptr, 0);
    if (failures[0] < 0 || failures[1] < 0) throw std::runtime_error("A writer did not finish");
    return failures;
}
