#pragma once

#include <string>

#include "Platform/Core/DateTime.h"
#include "Platform/Core/Runtime.h"

namespace Platform {

/// How the people of one language and region write numbers and dates.
class Culture {
public:
    /// The one that the device is set to.
    Culture();
    /// By its name, as "de" or "vi_VN".
    explicit Culture(std::string name) : name(std::move(name)) {}

    /// The culture in which texts are shown: the device's, until another is assigned.
    static Culture& Current() { return Runtime::Current().Service<Culture>(); }

    /// With all of its decimals and no thousands separators.
    std::string FormatNumber(double value) const;
    /// The same with at most that many decimals, a tie going to the even digit.
    std::string FormatNumber(double value, int decimals) const;
    /// A whole number with thousands separators, a tie going away from zero.
    std::string FormatGrouped(double value) const;

    /// `pattern` is a Unicode date pattern, as "dd/MM/yyyy HH:mm" or "EEEE d MMMM".
    std::string FormatDate(DateTime date, const std::string& pattern) const;
    /// From 1, with weeks that start on Monday; the first is the one that holds the first day of the year.
    int WeekOfYear(DateTime date) const;

private:
    std::string name;
};

}  // namespace Platform
