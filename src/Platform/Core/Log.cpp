/*
 * Routes messages and caught exceptions to the log: LogException turns an exception into text with
 * Describe, and LogError hands that to WriteLog, which uses the Runtime's sink or standard error.
 */
#include "Platform/Core/Log.h"

#include <fmt/format.h>

#include "Platform/Core/Runtime.h"

namespace Platform {

void WriteLog(LogLevel level, std::string_view text) {
    if (Runtime::Exists()) {
        Runtime& runtime = Runtime::Current();
        if (level == LogLevel::Error) runtime.CountError();
        if (runtime.Options().logSink) return runtime.Options().logSink(level, text);
    }
    // The level's value is the index, so the labels keep LogLevel's order: Error is 2, "error".
    constexpr std::string_view labels[] = {"info", "warning", "error"};
    const std::string line = fmt::format("[{}] {}\n", labels[static_cast<int>(level)], text);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void LogException(const std::exception_ptr& error) { LogError("Exception: " + Describe(error)); }

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace Platform
