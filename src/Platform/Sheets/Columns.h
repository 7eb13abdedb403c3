#pragma once

#include <fmt/format.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Platform/Core/Enum.h"
#include "Platform/Sheets/Sheet.h"

namespace Platform {

struct CsvLine;
class SheetList;
class SheetReader;

/// A reference to a row of a sheet that has none. It is no fault of the cell that holds it, but of the sheet.
class EmptySheetError : public std::invalid_argument {
public:
    EmptySheetError(SheetReader& sheet, std::string id)
        : std::invalid_argument("the sheet is empty"), sheet(&sheet), id(std::move(id)) {}

    SheetReader* sheet;
    std::string id;
};

/// What a row type declares its columns to: `columns("Name", Name)`. A column holds a text, a number, an enumeration,
/// a reference, a list or table of those, or a record that declares columns of its own.
class Columns {
public:
    /// Only lists the names that are declared.
    explicit Columns(std::vector<std::string>& names) : names(&names) {}
    /// Reads the declared fields from a line.
    Columns(SheetReader& reader, const CsvLine& line, const SheetList& sheets)
        : reader(&reader), line(&line), sheets(&sheets) {}

    template <class T>
    void operator()(std::string_view name, T& field) {
        if constexpr (requires { field.Declare(*this); }) {
            const std::string outer = std::exchange(prefix, FullName(name) + ".");
            field.Declare(*this);
            prefix = outer;
        } else if (const std::string_view text = Take(name); !text.empty()) {
            column = name;
            try {
                Parse(text, field);
            } catch (const EmptySheetError& error) {
                NamesARowOf(*error.sheet, error.id);
            } catch (const std::invalid_argument& error) {
                Require(false, name, error.what());
            }
        }
    }

    /// Reports a column whose value breaks a rule of the row type.
    void Require(bool holds, std::string_view name, std::string_view reason);

private:
    std::string FullName(std::string_view name) const { return prefix + std::string(name); }
    std::string_view Take(std::string_view name);
    const SheetRow& Resolve(const std::type_info& rowType, std::string_view id) const;
    /// Tells an empty sheet that the cell being read names one of its rows.
    void NamesARowOf(SheetReader& sheet, std::string_view id) const;
    std::string Where(const std::type_info& rowType, std::string_view id) const;
    /// Has the cell being read refused, once every cell of every sheet has been read, unless `holds` then holds.
    void AdmitLater(std::function<bool()> holds, std::string reason) const;

    [[noreturn]] static void Refuse(std::string_view text, std::string_view reason);
    static size_t PositionAmong(std::span<const std::string_view> members, std::string_view text);
    static std::vector<std::string_view> Items(std::string_view text);
    static std::pair<std::string_view, std::string_view> KeyAndValue(std::string_view item);

    static void Parse(std::string_view text, std::string& value) { value = text; }
    static void Parse(std::string_view text, int& value);
    static void Parse(std::string_view text, float& value);

    template <class E>
        requires std::is_enum_v<E>
    static void Parse(std::string_view text, E& value) {
        value = static_cast<E>(PositionAmong(EnumNames<E>(), text));
    }

    template <class Row, class Kind>
    void Parse(std::string_view text, SheetRef<Row, Kind>& reference) {
        const Row& row = static_cast<const Row&>(Resolve(typeid(Row), text));
        reference = row;
        // The row's own cells may not have been read yet. Which of the two rows is wrong cannot be told, so the
        // reason names the cell of the other that decides its kind.
        if constexpr (!std::is_same_v<Kind, AnyRow>)
            AdmitLater([&row] { return Kind::Admits(row); },
                       fmt::format("\"{}\" is not {}, as {}, column {} has it", text, Kind::Name,
                                   Where(typeid(Row), text), Kind::Column));
    }

    template <class T>
    void Parse(std::string_view text, std::vector<T>& list) {
        for (const std::string_view item : Items(text)) Parse(item, list.emplace_back());
    }

    template <class Table, class Key = typename Table::key_type, class Value = typename Table::mapped_type>
    void Parse(std::string_view text, Table& table) const {
        std::set<Key> seen;
        for (const std::string_view item : Items(text)) {
            const auto [keyText, valueText] = KeyAndValue(item);
            Key key{};
            Value value{};
            Parse(keyText, key);
            Parse(valueText, value);
            if (!seen.insert(key).second) Refuse(keyText, "is given twice");
            if constexpr (requires { table.Set(key, value); }) table.Set(key, value);
            else table[key] = value;
        }
    }

    std::vector<std::string>* names = nullptr;
    SheetReader* reader = nullptr;
    const CsvLine* line = nullptr;
    const SheetList* sheets = nullptr;
    std::string prefix;
    std::string_view column;
    std::set<std::string> reported;
};

}  // namespace Platform
