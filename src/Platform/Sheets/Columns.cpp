/*
 * Turns the cells of one line into field values, or, when built without a reader, only collects
 * the column names that a row type declares. Take fetches a cell's text, an overload of Parse
 * converts it, and Refuse throws std::invalid_argument, which operator() catches and hands to
 * Require as a problem of that column. References are resolved through the sheet list while
 * parsing, but the check of their kind is put off until the cells of all sheets are read.
 */
#include "Platform/Sheets/Columns.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "Platform/Core/ParseNumber.h"
#include "Platform/Sheets/SheetList.h"

namespace Platform {
namespace {

/// Whether the text is a decimal number that the type cannot hold, being too far from 0 or too near it.
template <class Number>
bool IsBeyond(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An int given "99999999999" is out of range with the whole text consumed. "99999999999x"
    // stops before the x, so it counts as malformed and not as too large.
    return error == std::errc::result_out_of_range && end == text.data() + text.size();
}

/// Of a number beyond a float: whether it is too near 0, which a wider type tells, or else the exponent's sign.
bool IsNearerTo0(std::string_view text) {
    long double value = 0;
    // "1e-50" fits the wider type and is below 1, while "1e50" is not. "1e-9999" fits neither, so
    // the minus after its "e" decides.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc{}) return std::fabs(value) < 1;
    const size_t exponent = text.find_first_of("eE");
    return exponent != std::string_view::npos && text.substr(exponent + 1).starts_with('-');
}

}  // namespace

void Columns::Require(bool holds, std::string_view name, std::string_view reason) {
    // Without a reader the fields still hold their defaults, so judging them would mean nothing.
    if (holds || !reader) return;
    // A cell that could not be read would break the rules about its value too; once is enough.
    if (reported.insert(FullName(name)).second) reader->Report(*line, FullName(name), reason);
}

std::string_view Columns::Take(std::string_view name) {
    if (reader) return reader->Cell(*line, FullName(name));
    // The empty result looks like an empty cell to operator(), so listing the names parses nothing
    // and leaves the field alone.
    names->push_back(FullName(name));
    return {};
}

const SheetRow& Columns::Resolve(const std::type_info& rowType, std::string_view id) const {
    return sheets->Resolve(rowType, id);
}

std::string Columns::Where(const std::type_info& rowType, std::string_view id) const {
    return sheets->Where(rowType, id);
}

void Columns::NamesARowOf(SheetReader& sheet, std::string_view id) const {
    // `column` is set by operator() just before it parses, so this and AdmitLater make sense only
    // during a Parse.
    sheet.NamedByMistake(reader->Place(*line, FullName(column)), id);
}

void Columns::AdmitLater(std::function<bool()> holds, std::string reason) const {
    reader->Later(*line, FullName(column), std::move(holds), std::move(reason));
}

void Columns::Refuse(std::string_view text, std::string_view reason) {
    throw std::invalid_argument(fmt::format("\"{}\" {}", text, reason));
}

size_t Columns::PositionAmong(std::span<const std::string_view> members, std::string_view text) {
    const auto found = std::ranges::find(members, text);
    if (found == members.end()) Refuse(text, fmt::format("is not one of {}", fmt::join(members, ", ")));
    // Parse casts this position to the enumeration, so the names have to stand in the order of the
    // values, counted from 0.
    return static_cast<size_t>(found - members.begin());
}

std::vector<std::string_view> Columns::Items(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    std::vector<std::string_view> items;
    // "5 10 20" gives three views into the text. At the last item `end` is npos: substr then takes
    // the rest, and the next search returns npos, which ends the loop.
    for (size_t start = text.find_first_not_of(space); start != std::string_view::npos;) {
        const size_t end = text.find_first_of(space, start);
        items.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(space, end);
    }
    return items;
}

std::pair<std::string_view, std::string_view> Columns::KeyAndValue(std::string_view item) {
    // Splits at the first "=", so "A=B=C" has the key "A" and the value "B=C".
    const size_t equals = item.find('=');
    if (equals == std::string_view::npos) Refuse(item, "is not of the form KEY=value");
    return {item.substr(0, equals), item.substr(equals + 1)};
}

// A number that is only too large for its column says how large it may be.
void Columns::Parse(std::string_view text, int& value) {
    using Limits = std::numeric_limits<int>;
    const auto number = ParseNumber<int>(text);
    // Asked before the general refusal below, because Refuse does not return and the first reason
    // is the one reported.
    if (!number && IsBeyond<int>(text))
        Refuse(text, text.starts_with('-') ? fmt::format("is below the smallest whole number, {}", Limits::min())
                                           : fmt::format("is beyond the largest whole number, {}", Limits::max()));
    if (!number) Refuse(text, "is not a whole number");
    value = *number;
}

void Columns::Parse(std::string_view text, float& value) {
    const auto number = ParseNumber<float>(text);
    // Too large and too near 0 arrive as the same range error, so they are told apart here.
    if (!number && IsBeyond<float>(text)) {
        if (IsNearerTo0(text)) Refuse(text, "is nearer to 0 than the smallest number, 1.4e-45");
        Refuse(text, text.starts_with('-') ? "is below the smallest number, -3.4e38"
                                           : "is beyond the largest number, 3.4e38");
    }
    if (!number || !std::isfinite(*number)) Refuse(text, "is not a number");
    value = *number;
}

}  // namespace Platform
