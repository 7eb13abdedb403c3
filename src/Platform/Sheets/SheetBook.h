#pragma once

#include "Platform/Assets/Assets.h"
#include "Platform/Sheets/SheetContainerBase.h"

namespace Platform {

/// The stored form of a container. Its file (the address plus ".json") names the CSV file of each sheet:
/// `{"sheets": {"Levels": "Sheets/Levels.csv"}}`.
class SheetBook : public Asset {
public:
    static std::shared_ptr<SheetBook> Load(const std::string& address);

    const SheetTexts& Texts() const { return texts; }

private:
    SheetTexts texts;
};

}  // namespace Platform
