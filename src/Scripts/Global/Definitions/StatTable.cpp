/*
 * Builds the exception behind StatTable::At out of line, which keeps fmt and the enum names out of
 * the header.
 */
#include "Scripts/Global/Definitions/StatTable.h"

#include <fmt/format.h>

#include <stdexcept>

#include "Platform/Core/Enum.h"

namespace Qorbel::Lumvark::Global {

void StatTable::ThrowMissing(StatTypes stat) {
    throw std::out_of_range(fmt::format("The stat table has no {}", Platform::EnumName(stat)));
}

}  // namespace Qorbel::Lumvark::Global
