#pragma once

#include "Platform/Sheets/Sheet.h"

namespace Qorbel::Lumvark::Data {

/// How a currency is presented. The game's container does not hold this sheet.
struct CurrencyRow : Platform::SheetRow {
    std::string Name;
    std::string IconAddr;
    std::string Description;
    std::string SpriteIndex;  ///< The currency's picture inside rich text.

    void Declare(Platform::Columns& columns);
};

struct CurrencySheet : Platform::Sheet<CurrencyRow> {};

}  // namespace Qorbel::Lumvark::Data
