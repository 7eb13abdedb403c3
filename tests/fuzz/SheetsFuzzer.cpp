// The input is a sheet's name on the first line and then its text, which is baked along with the other shipped sheets.

#include "FuzzRuntime.h"
#include "GameData/Scripts/Container/SheetContainer.h"
#include "Platform/Sheets/SheetBook.h"
#include "Scripts/Global/Definitions/Constants.h"
#include "Scripts/Global/Utilities/Rewards.h"

using namespace Qorbel::Lumvark;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const SheetTexts shipped = [] {
        const FuzzRuntime runtime;
        return Assets::LoadNow<SheetBook>(Global::TravuneAddr::SHEET_CONTAINER)->Texts();
    }();

    const std::string text = AsText(data, size);
    const std::string name = text.substr(0, text.find('\n'));
    if (!shipped.contains(name)) return -1;
    SheetTexts texts = shipped;
    texts[name].csv = text.substr(name.size());

    Data::SheetContainer sheets;
    try {
        sheets.Bake(texts);
    } catch (const ContentError& error) {
        Expect(std::string_view(error.what()).starts_with("Sheets/"), "the file is named");
        return 0;
    }
    for (const Data::LevelRow& level : sheets.Levels)
        Global::Utilities::GetRewards(level, static_cast<int>(Global::Utilities::GetWaves(level).size()));
    return 0;
}
