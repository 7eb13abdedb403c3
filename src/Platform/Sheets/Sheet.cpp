/*
 * Throws std::out_of_range with separate wording for an empty id and an unknown one.
 */
#include "Platform/Sheets/Sheet.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Platform {

void ThrowMissingRow(std::string_view id) {
    throw std::out_of_range(id.empty() ? "The cell names no row" : fmt::format("There is no row \"{}\"", id));
}

}  // namespace Platform
