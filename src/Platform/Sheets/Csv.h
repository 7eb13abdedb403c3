#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// One record of a CSV text, with the spaces around unquoted cells removed.
struct CsvLine {
    int number = 0;  ///< The line of the text on which the record starts, from 1.
    std::vector<std::string> cells;
};

/// Splits a CSV text into records, leaving out the blank ones. Throws std::invalid_argument at a misplaced quote.
std::vector<CsvLine> ParseCsv(std::string_view text);

}  // namespace Platform
