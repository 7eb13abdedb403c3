#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class Columns;

/// The base of every row type. A row type lists its columns in `void Declare(Columns&)`.
struct SheetRow {
    std::string Id;
    int Index = 0;  ///< The position in the sheet.
};

/// The base of the elements of a row array.
struct SheetRowElement {
    int Index = 0;  ///< The position in the row.
};

/// A row that also holds an ordered list of elements, one for each of its lines.
template <class E>
struct SheetRowArray : SheetRow {
    using Element = E;

    std::vector<E> Arr;

    int Count() const { return static_cast<int>(Arr.size()); }
    const E& operator[](int index) const { return Arr.at(static_cast<size_t>(index)); }
    auto begin() const { return Arr.begin(); }
    auto end() const { return Arr.end(); }
};

[[noreturn]] void ThrowMissingRow(std::string_view id);

/// What a reference may name when it may name any row of its sheet.
struct AnyRow {};

/// A cell that points at a row of a sheet. An empty cell is false, and following it throws. Any other `Kind` than
/// `AnyRow` narrows the rows that it may name: the kind has `static bool Admits(const Row&)`, and a
/// `static constexpr std::string_view` `Name` such as "an enemy" and `Column`, the column that makes a row one. A bake
/// refuses a reference to a row that the kind does not admit, at the cell that holds it.
template <class Row, class Kind = AnyRow>
struct SheetRef {
    std::string Id;
    const Row* Target = nullptr;

    SheetRef() = default;
    SheetRef(const Row& row) : Id(row.Id), Target(&row) {}

    explicit operator bool() const { return Target != nullptr; }
    const Row& operator*() const {
        if (!Target) ThrowMissingRow(Id);
        return *Target;
    }
    const Row* operator->() const { return &**this; }
};

/// Rows of one type in sheet order, keyed by id. Rows never change or move once they are baked.
template <class R>
class Sheet {
public:
    using Row = R;

    /// The row with that id, or null.
    const Row* Find(std::string_view id) const {
        const auto found = positions.find(id);
        return found == positions.end() ? nullptr : &rows[found->second];
    }
    /// The row with that id; throws when there is none.
    const Row& At(std::string_view id) const {
        const Row* row = Find(id);
        if (!row) ThrowMissingRow(id);
        return *row;
    }
    /// The row at a position; throws when it is out of range.
    const Row& operator[](int index) const { return rows.at(static_cast<size_t>(index)); }
    /// The position of a row, or -1 when it is not one of this sheet's.
    int IndexOf(const Row& row) const { return Find(row.Id) == &row ? row.Index : -1; }

    int Count() const { return static_cast<int>(rows.size()); }
    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }

private:
    template <class>
    friend class TypedSheetReader;

    std::vector<Row> rows;
    std::map<std::string, size_t, std::less<>> positions;
};

}  // namespace Platform
