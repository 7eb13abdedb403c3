#pragma once

#include <string_view>

#include "Scripts/Utils/Singleton/Singletons.h"

namespace Games::Scripts::Utils::Log {

enum class LogType { Error, Assert, Warning, Log, Exception };

/// A gate before the engine's log, which a scene can narrow or close.
class XqLogger : public Singleton::MonoSingleton<XqLogger> {
public:
    static void Log(std::string_view message) { Instance().Log(LogType::Log, message); }
    static void LogWarning(std::string_view message) { Instance().Log(LogType::Warning, message); }
    static void LogError(std::string_view message) { Instance().Log(LogType::Error, message); }
    static void LogException(std::string_view message) { Instance().Log(LogType::Exception, message); }

    void Declare(Fields& fields) override;

    /// The least serious type that passes. Exceptions always do.
    LogType LogFilter() const { return logFilter; }
    void SetLogFilter(LogType type) { logFilter = type; }
    bool EnableLog() const { return enableLog; }
    void SetEnableLog(bool enable) { enableLog = enable; }

    bool IsCanShowLog(LogType type) const { return enableLog && (type == LogType::Exception || logFilter >= type); }
    void Log(LogType type, std::string_view message) const;

private:
    LogType logFilter = LogType::Log;
    bool enableLog = true;
};

}  // namespace Games::Scripts::Utils::Log
