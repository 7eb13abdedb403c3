// The input is a save file. Whatever is read from it can be played on, saved and read back unchanged.

#include "FuzzRuntime.h"
#include "Platform/Storage/Files.h"
#include "Scripts/Global/Save/FileDataHandler.h"
#include "Scripts/Global/Save/UserData.h"

// The file must be in place before the handler loads it. A save that is refused falls back to a
// fresh record, which goes through the same steps.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzRuntime runtime;
    FileSystem::Current().Create("player/save.json", AsText(data, size));
    const FileDataHandler handler({}, "save.json", false);
    GameData record = handler.Load("player").value_or(GameData());
    // Exactly one: level 0 may be neither missing nor listed twice.
    Expect(std::ranges::count(record.UnlockedLevels, 0) == 1, "the first level is unlocked");

    UserData& user = UserData::Instance();
    user.LoadData(record);
    user.AddUnlockedLevel(1);
    // Takes away more than was just added, to try a balance that could fall below zero.
    for (const int amount : {500, -1000}) user.AddCurrency(UserData::CurrencyTypes::GOLD, amount);
    user.SaveData(record);

    Expect(handler.Save(record, "player"), "the record can be saved");
    GameData readBack = handler.Load("player", false).value();
    // The order of the levels is not part of the promise, so both lists are sorted before they are
    // compared.
    for (GameData* each : {&record, &readBack}) std::ranges::sort(each->UnlockedLevels);
    Expect(readBack == record, "the record reads back as it was saved");
    return 0;
}
