#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace Platform {

enum class LogLevel { Info, Warning, Error };

/// Writes to the current Runtime's log, or to standard error when there is none.
void WriteLog(LogLevel level, std::string_view text);
inline void LogInfo(std::string_view text) { WriteLog(LogLevel::Info, text); }
inline void LogWarning(std::string_view text) { WriteLog(LogLevel::Warning, text); }
inline void LogError(std::string_view text) { WriteLog(LogLevel::Error, text); }
void LogException(const std::exception_ptr& error = std::current_exception());

/// The exception's message.
std::string Describe(const std::exception_ptr& error);

/// Runs `call`; an exception ends the call, is logged and goes no further.
template <class Call>
void Guarded(Call&& call) {
    try {
        call();
    } catch (...) {
        LogException();
    }
}

}  // namespace Platform
