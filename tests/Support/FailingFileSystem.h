#pragma once

#include <string>
#include <system_error>

#include "Platform/Storage/Files.h"

namespace Testing {

/// The real file system with one operation, counted from 0, made to go wrong.
class FailingFileSystem final : public Platform::FileSystem {
public:
    enum class Fault {
        ONCE,          ///< The operation throws; a write leaves half of its bytes behind first.
        FROM_THEN_ON,  ///< So does every later one, as on a disk that has gone read-only.
        SILENT,        ///< A write stops halfway and reports success.
    };

    FailingFileSystem(int victim, Fault fault) : victim(victim), fault(fault) {}

    /// False once the victim lies beyond the last operation.
    bool WasReached() const { return count > victim; }

    bool Exists(const Path& path) override { return Step(), FileSystem::Exists(path); }
    std::string Read(const Path& file) override { return Step(), FileSystem::Read(file); }
    void CreateFolders(const Path& folder) override { Step(), FileSystem::CreateFolders(folder); }
    void Flush(const Path& file) override { Step(), FileSystem::Flush(file); }
    void Rename(const Path& from, const Path& to) override { Step(), FileSystem::Rename(from, to); }
    void Remove(const Path& path) override { Step(), FileSystem::Remove(path); }
    void Write(const Path& file, std::string_view bytes) override {
        FileSystem::Write(file, IsDue() ? bytes.substr(0, bytes.size() / 2) : bytes);
        Step();
    }

private:
    bool IsDue() const { return fault == Fault::FROM_THEN_ON ? count >= victim : count == victim; }
    void Step() {
        const bool fails = IsDue() && fault != Fault::SILENT;
        ++count;
        if (fails) throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
    }

    int victim;
    Fault fault;
    int count = 0;
};

}  // namespace Testing
