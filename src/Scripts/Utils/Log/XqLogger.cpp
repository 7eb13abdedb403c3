/*
 * Forwards messages that pass the switch and the filter to the engine's log, and registers both
 * settings as fields.
 */
#include "Scripts/Utils/Log/XqLogger.h"

namespace Games::Scripts::Utils::Log {

void XqLogger::Declare(Fields& fields) {
    fields.Add("logFilter", logFilter);
    fields.Add("enableLog", enableLog);
}

void XqLogger::Log(LogType type, std::string_view message) const {
    if (!IsCanShowLog(type)) return;
    switch (type) {
        case LogType::Log: return WriteLog(LogLevel::Info, message);
        case LogType::Warning: return WriteLog(LogLevel::Warning, message);
        // Error, Assert and Exception all arrive here.
        default: return WriteLog(LogLevel::Error, message);
    }
}

}  // namespace Games::Scripts::Utils::Log
