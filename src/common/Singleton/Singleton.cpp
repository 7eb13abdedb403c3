/*
 * Writes the log line for a singleton that was created on demand, in red and with the type's
 * simple name.
 */
#include "common/Singleton/Singleton.h"

#include <fmt/format.h>

namespace Pellorin::Utilities::Singleton {

void LogCreation(const std::type_info& type) {
    LogInfo(fmt::format("<color=red>{} instance is null!!! Auto create new instance!!!</color>", SimpleTypeName(type)));
}

}  // namespace Pellorin::Utilities::Singleton
