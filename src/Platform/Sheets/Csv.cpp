/*
 * Feeds a CSV text to libcsv line by line and gathers its callbacks into records that know where
 * they start. ParseCsv passes a Records object as the context; AddCell extends its current record
 * and EndRecord files it.
 */
#include "Platform/Sheets/Csv.h"

#include <csv.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Platform {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

struct Records {
    std::vector<CsvLine> finished;
    CsvLine current{1, {}};
    int lineNumber = 1;
};

void AddCell(void* text, size_t size, void* context) {
    static_cast<Records*>(context)->current.cells.emplace_back(size ? static_cast<const char*>(text) : "", size);
}

void EndRecord(int /*terminator*/, void* context) {
    auto& records = *static_cast<Records*>(context);
    // This also drops a record without cells, so a finished one has at least one cell that is not
    // empty.
    if (!std::ranges::all_of(records.current.cells, &std::string::empty)) records.finished.push_back(records.current);
    records.current = {records.lineNumber + 1, {}};
}

}  // namespace

std::vector<CsvLine> ParseCsv(std::string_view text) {
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());

    csv_parser parser{};
    // CSV_REPALL_NL reports blank lines too, which keeps the start number of the next record
    // moving.
    csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI | CSV_REPALL_NL);
    const std::unique_ptr<csv_parser, decltype(&csv_free)> release(&parser, csv_free);

    // The parser does not count lines, so it is fed one at a time.
    Records records;
    for (; !text.empty(); ++records.lineNumber) {
        // Without a final newline, find gives npos and the minimum selects the whole rest.
        const size_t size = std::min(text.find('\n'), text.size() - 1) + 1;
        if (csv_parse(&parser, text.data(), size, AddCell, EndRecord, &records) != size)
            throw std::invalid_argument(fmt::format("line {} has a misplaced quote", records.lineNumber));
        text.remove_prefix(size);
    }
    if (csv_fini(&parser, AddCell, EndRecord, &records) != 0)
        throw std::invalid_argument(fmt::format("line {} opens a quote that is never closed", records.current.number));
    return std::move(records.finished);
}

}  // namespace Platform
