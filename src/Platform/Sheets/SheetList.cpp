#include "Platform/Sheets/SheetList.h"

#include <fmt/format.h>

#include <algorithm>

namespace Platform {

std::vector<std::string> SheetList::Read(const SheetTexts& texts) {
    std::vector<std::string> problems;
    for (const auto& [name, text] : texts)
        if (std::ranges::none_of(readers, [&](const auto& reader) { return reader->Name() == name; }))
            problems.push_back(fmt::format("{}: the container has no sheet \"{}\"", text.file, name));
    // All rows exist before any cell is read, so that a reference may point at a later row or sheet. What is wrong
    // with a sheet as a whole comes first: a reference into it that fails may be only its consequence.
    std::vector<size_t> wholeSheet;
    for (const auto& reader : readers) {
        const auto text = texts.find(reader->Name());
        reader->CreateRows(text == texts.end() ? SheetText{} : text->second);
        std::ranges::copy(reader->Problems(), std::back_inserter(problems));
        wholeSheet.push_back(reader->Problems().size());
    }
    const size_t ofWholeSheets = problems.size();
    for (size_t index = 0; index < readers.size(); ++index) {
        readers[index]->ReadCells(*this);
        const auto& found = readers[index]->Problems();
        problems.insert(problems.end(), found.begin() + static_cast<std::ptrdiff_t>(wholeSheet[index]), found.end());
    }
    // A sheet may be left empty, unless a row refers to it. Then that is what is wrong, and not the reference.
    for (auto reader = readers.rbegin(); reader != readers.rend(); ++reader)
        if (std::string empty = (*reader)->EmptyButNamed(); !empty.empty())
            problems.insert(problems.begin() + static_cast<std::ptrdiff_t>(ofWholeSheets), std::move(empty));
    // Whether a reference names a row of its kind is asked of the row's cells, which may have faults of their own.
    for (const auto& reader : readers) {
        const size_t before = reader->Problems().size();
        reader->CheckLater();
        const auto& found = reader->Problems();
        problems.insert(problems.end(), found.begin() + static_cast<std::ptrdiff_t>(before), found.end());
    }
    return problems;
}

std::string SheetList::Where(const std::type_info& rowType, std::string_view id) const {
    for (const auto& reader : readers)
        if (reader->RowType() == rowType) return reader->Where(id);
    return std::string(id);
}

std::vector<std::string> SheetList::Names() const {
    std::vector<std::string> names;
    for (const auto& reader : readers) names.push_back(reader->Name());
    return names;
}

const SheetRow& SheetList::Resolve(const std::type_info& rowType, std::string_view id) const {
    for (const auto& reader : readers) {
        if (reader->RowType() != rowType) continue;
        if (const SheetRow* row = reader->Find(id)) return *row;
        if (reader->IsEmpty()) throw EmptySheetError(*reader, std::string(id));
        throw std::invalid_argument(fmt::format("{} has no row \"{}\"", reader->Name(), id));
    }
    throw std::invalid_argument(fmt::format("the container has no sheet that could hold \"{}\"", id));
}

}  // namespace Platform
