#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

// Ways to make writing the player's files go wrong.

/// Every file at or below a folder, by its path inside it.
std::map<std::string, std::string> FilesIn(const std::filesystem::path& folder);
void PutFile(const std::filesystem::path& file, const std::string& bytes);

enum class FileFault {
    /// The operation fails. A write leaves half of its bytes behind first.
    Once,
    /// So does every later one, as on a disk that has gone read-only.
    FromThenOn,
    /// A write stops halfway and reports success.
    SilentShortWrite,
};

/// Runs `work` with its file operation number `victim`, counted from 0, going wrong.
/// False when the work did not get as far as that operation.
bool RunWithFault(FileFault fault, int victim, const std::function<void()>& work);

/// More file operations than any work of these tests takes.
constexpr int MostFileOperations = 100;

/// Calls `run` with each file operation number in turn, from 0, until it gives false: the work that it runs with that
/// operation going wrong no longer reached it (`RunWithFault`). Work that still does at `MostFileOperations` would
/// never end when its fault persists: the test fails instead.
void ForEachFileOperation(const std::function<bool(int victim)>& run);

/// Has a child process call `write` with `first`, `first` + 1 and so on, and kills it at a random moment.
/// Gives the last number whose call had returned.
int KillWhileWriting(int first, const std::function<void(int)>& write);
/// How often a test does that: a few times, or as often as the environment variable LUMVARK_KILLS says.
int KillCount();

/// Has two child processes call `write` at once, each with its own number (0 or 1) and 0 to `count` - 1 in turn.
/// Gives how many of each one's calls threw.
std::array<int, 2> WriteInTwoProcesses(int count, const std::function<void(int writer, int n)>& write);
