#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "Platform/Sheets/SheetContainerBase.h"
#include "Platform/Sheets/SheetReader.h"

namespace Platform {

/// The sheets of a container while it is baked.
class SheetList {
public:
    template <class Row>
    void operator()(std::string name, Sheet<Row>& sheet) {
        readers.push_back(std::make_unique<TypedSheetReader<Row>>(std::move(name), sheet));
    }

    /// Fills every sheet and returns the problems found.
    std::vector<std::string> Read(const SheetTexts& texts);
    /// The row that a reference names; throws std::invalid_argument when there is none, an `EmptySheetError` when
    /// its sheet has no rows at all.
    const SheetRow& Resolve(const std::type_info& rowType, std::string_view id) const;
    /// The file, line, sheet and row of a row that `Resolve` finds.
    std::string Where(const std::type_info& rowType, std::string_view id) const;
    std::vector<std::string> Names() const;

private:
    std::vector<std::unique_ptr<SheetReader>> readers;
};

}  // namespace Platform
