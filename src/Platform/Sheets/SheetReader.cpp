/*
 * Turns the CSV text of one sheet into rows in stages, collecting problems with their place
 * instead of stopping at the first. CreateRows checks the header and makes a row for each id,
 * ReadCells fills rows and elements, and CheckLater runs the checks that had to wait. SheetList
 * takes all sheets through one stage before the next, so a reference finds rows whose cells are
 * still unread. The stages share `header`, `ids` and `lines`, and `currentId` names the row in
 * whatever is reported, so it has to be set before a Report.
 */
#include "Platform/Sheets/SheetReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <span>

namespace Platform {
namespace {

constexpr std::string_view IdColumn = "Id";

bool Contains(const std::vector<std::string>& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

}  // namespace

void SheetReader::CreateRows(const SheetText& text) {
    Clear();
    file = text.file;
    namedIn = text.namedIn;
    std::vector<CsvLine> records;
    try {
        records = ParseCsv(text.csv);
    } catch (const std::invalid_argument& error) {
        // `records` stays empty after this, so the stage ends below with a single problem and no
        // rows.
        problems.push_back(fmt::format("{}: sheet {}: {}", file, name, error.what()));
    }
    // ParseCsv returns no record without cells, so front() exists. Notes go before the header is
    // looked for, so they may stand above it.
    std::erase_if(records, [](const CsvLine& line) { return line.cells.front().starts_with('#'); });
    if (records.empty() || !ReadHeader(records.front())) return;

    for (const CsvLine& line : std::span(records).subspan(1)) {
        if (const std::string_view id = Cell(line, IdColumn); id.empty()) {
            CheckContinuation(line);
        } else {
            currentId = id;
            // Looked up before AddRow, so that the new row cannot be what is found.
            if (Find(id)) Report(line, IdColumn, "an earlier row has the same id");
            // Grows in step with the AddRow calls, so an index into `ids` also serves as the row
            // number in ReadCells.
            ids.push_back(currentId);
            AddRow(currentId);
        }
        for (size_t cell = 0; cell < line.cells.size(); ++cell) {
            // Under a header of three columns, a filled fourth cell is reported as column "4". A
            // "#" column counts as named, so its notes pass.
            const bool isNamed = cell < header.size() && !header[cell].empty();
            if (isNamed || line.cells[cell].empty()) continue;
            Report(line, std::to_string(cell + 1), "the header has no such column");
        }
        // Before the first id there is no row to belong to, and `ids.size() - 1` would wrap
        // around.
        if (!ids.empty()) lines.push_back({line, ids.size() - 1});
    }
}

bool SheetReader::ReadHeader(const CsvLine& line) {
    // These two only list names; they read no cells.
    Columns ofRow(rowColumns);
    Columns ofElement(elementColumns);
    ListColumns(ofRow, ofElement);

    for (const std::string& column : line.cells) {
        if (!column.empty() && !column.starts_with('#')) {
            if (Contains(header, column)) ReportHeader(line, column, "the column is named twice");
            if (column != IdColumn && !Contains(rowColumns, column) && !Contains(elementColumns, column))
                ReportHeader(line, column, "the sheet has no such column");
        }
        // Empty, note and unknown columns are kept as well, because Cell uses a position in
        // `header` as the position in the line.
        header.push_back(column);
    }
    if (Contains(header, IdColumn)) return true;
    ReportHeader(line, IdColumn, "the column is missing");
    return false;
}

void SheetReader::CheckContinuation(const CsvLine& line) {
    if (ids.empty() || elementColumns.empty()) {
        // Otherwise the report would blame the row above.
        currentId.clear();
        return Report(line, IdColumn, "the id is missing");
    }
    for (const std::string& column : rowColumns)
        if (!Cell(line, column).empty()) Report(line, column, "only the line with the row's id may fill this column");
}

void SheetReader::ReadCells(const SheetList& sheets) {
    for (const RowLine& entry : lines) {
        currentId = ids[entry.row];
        Columns columns(*this, entry.line, sheets);
        const auto isFilled = [&](std::string_view column) { return !Cell(entry.line, column).empty(); };
        // One line may do both: the line with the id fills the row and, if an element column is
        // filled, also adds an element. A line with row columns alone adds none.
        if (isFilled(IdColumn)) ReadRow(entry.row, columns);
        if (std::ranges::any_of(elementColumns, isFilled)) AddElement(entry.row, columns);
    }
}

void SheetReader::Later(const CsvLine& line, std::string column, std::function<bool()> holds, std::string reason) {
    // Keeps a pointer to the line, which lies in `lines`, so that list must not change before
    // CheckLater. The id is copied because `currentId` moves on with the following lines.
    laterChecks.push_back({&line, currentId, std::move(column), std::move(holds), std::move(reason)});
}

// A list's cell is refused once, for its first item that does not hold.
void SheetReader::CheckLater() {
    std::set<std::pair<int, std::string>> refused;
    // The exchange empties the list, so a check runs once.
    for (const LaterCheck& check : std::exchange(laterChecks, {})) {
        // A check that holds is skipped before the insertion, so it does not use up the one report
        // for its line and column.
        if (check.holds() || !refused.emplace(check.line->number, check.column).second) continue;
        currentId = check.id;
        Report(*check.line, check.column, check.reason);
    }
}

std::string SheetReader::Where(std::string_view id) const {
    // Finds the first line of the row, which is the one with its id; continuation lines come after
    // it.
    const auto line = std::ranges::find_if(lines, [&](const RowLine& each) { return ids[each.row] == id; });
    return line == lines.end() ? fmt::format("{}: sheet {}, row {}", file, name, id)
                               : fmt::format("{}:{}: sheet {}, row {}", file, line->line.number, name, id);
}

std::string_view SheetReader::Cell(const CsvLine& line, std::string_view column) const {
    const auto position = static_cast<size_t>(std::ranges::find(header, column) - header.begin());
    // An unknown column gets the position `header.size()` and a short line ends early; both read
    // as an empty cell. The view points into the line and must not outlive it.
    return position < std::min(header.size(), line.cells.size()) ? line.cells[position] : std::string_view();
}

void SheetReader::Report(const CsvLine& line, std::string_view column, std::string_view reason) {
    Report(line, name, column, reason);
}

// A header that does not fit may be that of another sheet's file, named for this sheet by mistake: so it also names
// where the file was named.
void SheetReader::ReportHeader(const CsvLine& line, std::string_view column, std::string_view reason) {
    Report(line, namedIn.empty() ? name : fmt::format("{} ({})", name, namedIn), column, reason);
}

std::string SheetReader::Place(const CsvLine& line, std::string_view sheet, std::string_view column) const {
    const std::string row = currentId.empty() ? "" : fmt::format(", row {}", currentId);
    return fmt::format("{}:{}: sheet {}{}, column {}", file, line.number, sheet, row, column);
}

void SheetReader::Report(const CsvLine& line, std::string_view sheet, std::string_view column,
                         std::string_view reason) {
    problems.push_back(fmt::format("{}: {}", Place(line, sheet, column), reason));
}

void SheetReader::NamedByMistake(std::string place, std::string_view id) {
    // The first cell that names a row here is kept. An empty `namedAt` means that none has, which
    // EmptyButNamed relies on.
    if (!namedAt.empty()) return;
    namedAt = std::move(place);
    namedId = id;
}

std::string SheetReader::EmptyButNamed() const {
    if (namedAt.empty()) return {};
    return fmt::format("{}: sheet {} is empty, but {} names its row \"{}\"", file, name, namedAt, namedId);
}

}  // namespace Platform
