#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "Platform/Core/DateTime.h"
#include "common/Prelude.h"

/// Small operations on numbers, colours, dates and texts.
namespace Games::Scripts::Utils::Extension::GameExtension {

/// 1 or -1.
int RandomDau();
/// The same direction in [0, 360).
float Clamp0360(float degrees);
/// The index of the closest element, the first of equals; 0 when there is none.
int Nearest(std::span<const float> values, float target);
/// The sum of the first `count` elements; 0 when there are fewer.
int SumRange(std::span<const int> values, int count);

/// "RGB", "RGBA", "RRGGBB" or "RRGGBBAA", with or without "#"; white for anything else.
Color HexToColor(std::string_view text);

/// Seconds count from 1970-01-01 00:00 UTC. The text shows UTC, in a pattern as `Culture::FormatDate` takes it.
std::string ConvertSecondToTime(int64_t seconds, const std::string& format);
UtcTime ConvertSecondToDateTime(int64_t seconds);
int64_t TotalSeconds(UtcTime moment);
/// The date is taken in the device's time zone.
int64_t TotalSeconds(DateTime date);

std::string Base64Encode(std::string_view text);
/// Throws `std::invalid_argument` for what is not Base64.
std::string Base64Decode(std::string_view base64);
/// "LoadHTTPPage" becomes "Load HTTP Page".
std::string UnPascalCase(std::string_view text, char32_t separator = ' ');

/// In full below a million, then cut to one decimal: "123.4M", "1.5E+15".
std::string ConvertCoin(double coins);
/// "K", "M", "B" or "T" for a number of 10 to that power; empty when none of them fits.
std::string SetTail(int exponent);
/// "2.5K" or "1.23M" in the device's number format; billions are whole.
std::string FormatMoneyK(int64_t value);

/// The object as a `T`, or none.
template <class T, class From>
Ref<T> Cast(const Ref<From>& object) {
    return object.template As<T>();
}
template <class T, class From>
std::shared_ptr<T> Cast(const std::shared_ptr<From>& object) {
    return std::dynamic_pointer_cast<T>(object);
}

}  // namespace Games::Scripts::Utils::Extension::GameExtension
