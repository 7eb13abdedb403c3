/*
 * Reads a container's JSON file and loads the CSV text that it names for each sheet.
 */
#include "Platform/Sheets/SheetBook.h"

#include "Platform/Assets/Content.h"
#include "Platform/Assets/JsonFile.h"

namespace Platform {

std::shared_ptr<SheetBook> SheetBook::Load(const std::string& address) {
    const JsonFile root(address);
    auto book = std::make_shared<SheetBook>();
    for (const auto& [name, path] : root["sheets"].Members()) {
        if (!Content::Get().Exists(path.AsText())) path.Fail("there is no such file in the content folder");
        // The last member keeps the JSON entry's place, so that a header problem can point back to
        // it.
        book->texts[name] = {path.AsText(), Content::Get().Read(path.AsText()), path.Where()};
    }
    return book;
}

}  // namespace Platform
