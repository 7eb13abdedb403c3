#include "Platform/Culture/Culture.h"

#include <fmt/format.h>
#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/numberformatter.h>
#include <unicode/smpdtfmt.h>

#include <stdexcept>

namespace Platform {
namespace {

using icu::number::NumberFormatter;
using icu::number::Precision;

void Check(UErrorCode status, std::string_view subject) {
    if (U_FAILURE(status))
        throw std::invalid_argument(fmt::format("Cannot format {}: {}", subject, u_errorName(status)));
}

std::string Utf8(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

std::string Format(const std::string& culture, double value, const Precision& precision, UNumberFormatRoundingMode ties,
                   UNumberGroupingStrategy grouping) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = NumberFormatter::withLocale(culture.c_str())
                                        .precision(precision)
                                        .roundingMode(ties)
                                        .grouping(grouping)
                                        .formatDouble(value, status)
                                        .toString(status);
    Check(status, "the number");
    return Utf8(text);
}

// A date is only a clock's reading, so it goes in as that reading in a zone without offset.
UDate ToIcu(DateTime date) { return static_cast<UDate>(date.time_since_epoch().count()); }

/// The culture's calendar in a zone without offset. One that counts as the Gregorian does is made to count so for
/// every day, also before its change from the Julian in 1582, as the dates of the rest of the system do.
std::unique_ptr<icu::Calendar> CalendarOf(const std::string& culture) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(
        icu::Calendar::createInstance(*icu::TimeZone::getGMT(), icu::Locale(culture.c_str()), status));
    Check(status, "a date");
    if (auto* gregorian = dynamic_cast<icu::GregorianCalendar*>(calendar.get()))
        gregorian->setGregorianChange(U_DATE_MIN, status);
    Check(status, "a date");
    return calendar;
}

}  // namespace

Culture::Culture() : name(icu::Locale::getDefault().getName()) {}

std::string Culture::FormatNumber(double value) const {
    return Format(name, value, Precision::unlimited(), UNUM_ROUND_HALFEVEN, UNUM_GROUPING_OFF);
}

std::string Culture::FormatNumber(double value, int decimals) const {
    return Format(name, value, Precision::maxFraction(decimals), UNUM_ROUND_HALFEVEN, UNUM_GROUPING_OFF);
}

std::string Culture::FormatGrouped(double value) const {
    return Format(name, value, Precision::integer(), UNUM_ROUND_HALFUP, UNUM_GROUPING_ON_ALIGNED);
}

std::string Culture::FormatDate(DateTime date, const std::string& pattern) const {
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(icu::UnicodeString::fromUTF8(pattern), icu::Locale(name.c_str()), status);
    Check(status, pattern);
    format.adoptCalendar(CalendarOf(name).release());
    icu::UnicodeString text;
    format.format(ToIcu(date), text, nullptr, status);
    Check(status, pattern);
    return Utf8(text);
}

int Culture::WeekOfYear(DateTime date) const {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Calendar> calendar = CalendarOf(name);
    calendar->setTime(ToIcu(date), status);
    const int daysSinceNewYear = calendar->get(UCAL_DAY_OF_YEAR, status) - 1;
    Check(status, "the week");

    // Counted here because ICU gives the last days of a year to the first week of the next.
    const int daysSinceMonday = (WeekdayOf(date) + 6) % 7;
    return (daysSinceNewYear - daysSinceMonday + 6) / 7 + 1;
}

}  // namespace Platform
