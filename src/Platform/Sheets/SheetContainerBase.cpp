/*
 * Runs a container's Declare against a temporary SheetList, either to bake the sheets or just to
 * list their names.
 */
#include "Platform/Sheets/SheetContainerBase.h"

#include <fmt/format.h>

#include "Platform/Core/Errors.h"
#include "Platform/Sheets/SheetList.h"

namespace Platform {

void SheetContainerBase::Bake(const SheetTexts& texts) {
    SheetList sheets;
    Declare(sheets);
    const std::vector<std::string> problems = sheets.Read(texts);
    if (problems.empty()) return;

    if (logger)
        for (const std::string& problem : problems) logger(problem);
    const size_t others = problems.size() - 1;
    // Three problems throw the first one followed by "(and 2 more)"; the logger, if there is one,
    // has received all three by then.
    throw ContentError(others == 0 ? problems.front() : fmt::format("{} (and {} more)", problems.front(), others));
}

std::vector<std::string> SheetContainerBase::SheetNames() {
    SheetList sheets;
    Declare(sheets);
    return sheets.Names();
}

}  // namespace Platform
