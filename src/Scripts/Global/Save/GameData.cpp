#include "Scripts/Global/Save/GameData.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <set>

#include "Platform/Core/Enum.h"
#include "Platform/Core/Runtime.h"
#include "common/Containers/JsonNumber.h"

using Qorbel::Lumvark::Global::CurrencyTypes;

namespace {

/// Below this every whole number is a value of the type, so a number written out has no digit more than its shortest
/// text. Above it a float's 3e10 would be written as its exact value, 30000001024.
template <class Float>
constexpr Float WrittenOutBelow() {
    Float bound = 1;
    for (int digit = 0; digit < std::numeric_limits<Float>::digits10; ++digit) bound *= 10;
    return bound;
}

/// The shortest text that reads back as the same number, with at least one decimal place (1 is 1.0, 1e38 is 1.0e+38).
/// Numbers of ordinary size are written out, as saves have always had them; others are written out or take an
/// exponent, whichever is shorter. So 1234567.0 is written out, while 3e10 does not become its exact 30000001024.0.
template <class Float>
std::string Decimal(Float value) {
    const auto shortest = [value](std::chars_format format) {
        std::array<char, 400> digits{};  // room for a double's 309 digits before the point, or 324 places after it
        std::string text(digits.data(), std::to_chars(digits.begin(), digits.end(), value, format).ptr);
        if (text.find('.') == std::string::npos) text.insert(std::min(text.find('e'), text.size()), ".0");
        return text;
    };
    std::string fixed = shortest(std::chars_format::fixed);
    const Float size = std::abs(value);
    if (size == 0 || (size >= Float(1e-5) && size < WrittenOutBelow<Float>())) return fixed;
    std::string exponent = shortest(std::chars_format::scientific);
    return exponent.size() < fixed.size() ? exponent : fixed;
}

void ReadLevels(const nlohmann::json& list, std::vector<int>& levels) {
    // Level 0 is always there, and older files repeat it.
    std::set<int> seen(levels.begin(), levels.end());
    for (const auto& entry : list.get_ref<const nlohmann::json::array_t&>()) {
        const int level = JsonNumber<int>(entry);
        if (seen.insert(level).second) levels.push_back(level);
    }
}

void ReadBalances(const nlohmann::json& table, std::map<CurrencyTypes, int>& balances) {
    for (const auto& [name, amount] : table.get_ref<const nlohmann::json::object_t&>())
        if (const auto type = Platform::ParseEnum<CurrencyTypes>(name)) balances[*type] = JsonNumber<int>(amount);
}

}  // namespace

GameData::GameData() {
    const auto now = Platform::Runtime::Current().Options().wallClock();
    LastUpdated = BinaryDate::From(now);
    LastSaveTime = std::chrono::duration<double>(now.time_since_epoch()).count();
}

// Written by hand because the JSON library widens a float to a double, which turns 0.1 into 0.10000000149011612.
std::string GameData::ToJson() const {
    std::vector<std::string> balances;
    balances.reserve(Currency.size());
    for (const auto& [type, amount] : Currency)
        balances.push_back(fmt::format(R"("{}":{})", Platform::EnumName(type), amount));
    return fmt::format(R"({{"LastUpdated":{},"LastSaveTime":{},"SFXVolume":{},"MusicVolume":{},)"
                       R"("UnlockedLevels":[{}],"Currency":{{{}}},"CurTut":{}}})",
                       LastUpdated, Decimal(LastSaveTime), Decimal(SFXVolume), Decimal(MusicVolume),
                       fmt::join(UnlockedLevels, ","), fmt::join(balances, ","), CurTut);
}

GameData GameData::FromJson(std::string_view text) {
    const auto json = nlohmann::json::parse(text);
    if (!json.is_object()) throw std::invalid_argument("The save file does not hold a record");
    const auto withFloats = ParseWithFloats(text);

    GameData data;
    ReadJsonNumber(json, "LastUpdated", data.LastUpdated);
    ReadJsonNumber(json, "LastSaveTime", data.LastSaveTime);
    ReadJsonNumber(withFloats, "SFXVolume", data.SFXVolume);
    ReadJsonNumber(withFloats, "MusicVolume", data.MusicVolume);
    ReadJsonNumber(json, "CurTut", data.CurTut);
    if (json.contains("UnlockedLevels")) ReadLevels(json["UnlockedLevels"], data.UnlockedLevels);
    if (json.contains("Currency")) ReadBalances(json["Currency"], data.Currency);
    return data;
}

int64_t BinaryDate::From(std::chrono::system_clock::time_point moment) {
    using Tick = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    constexpr int64_t ticksAt1970 = 621'355'968'000'000'000;
    const int64_t ticks = ticksAt1970 + std::chrono::floor<Tick>(moment.time_since_epoch()).count();
    return ticks | std::numeric_limits<int64_t>::min();
}

int64_t BinaryDate::Ticks(int64_t binaryDate) { return binaryDate & std::numeric_limits<int64_t>::max(); }
