#pragma once

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "Platform/Sheets/Columns.h"
#include "Platform/Sheets/Csv.h"
#include "Platform/Sheets/SheetContainerBase.h"

namespace Platform {

/// Turns the lines of one CSV text into the rows of one sheet, and collects what is wrong with them.
class SheetReader {
public:
    explicit SheetReader(std::string name) : name(std::move(name)) {}
    virtual ~SheetReader() = default;

    /// The first pass: checks the header and makes a row, holding only its id, for each line that starts one.
    void CreateRows(const SheetText& text);
    /// The second pass: fills the rows.
    void ReadCells(const SheetList& sheets);
    /// The last pass, once all sheets have been read: what could only be judged from cells of other rows.
    void CheckLater();

    const std::string& Name() const { return name; }
    const std::vector<std::string>& Problems() const { return problems; }
    virtual const std::type_info& RowType() const = 0;
    virtual const SheetRow* Find(std::string_view id) const = 0;

    /// The file, line, sheet and row of the row with that id.
    std::string Where(std::string_view id) const;
    /// The file, line, sheet, row and column of a line's cell, as a problem with it begins.
    std::string Place(const CsvLine& line, std::string_view column) const { return Place(line, name, column); }
    /// Whether a text was given that holds no row, and no fault that would keep its rows from being read.
    bool IsEmpty() const { return !file.empty() && ids.empty() && problems.empty(); }
    /// Notes a cell, at its place, that names a row of this sheet although it has none. The first of them is said
    /// once all cells have been read, as what is wrong with the sheet as a whole.
    void NamedByMistake(std::string place, std::string_view id);
    /// What `NamedByMistake` has noted, at the sheet's file; empty when nothing was.
    std::string EmptyButNamed() const;
    /// A line's cell in a column; empty when the sheet leaves the column out.
    std::string_view Cell(const CsvLine& line, std::string_view column) const;
    void Report(const CsvLine& line, std::string_view column, std::string_view reason);
    /// Reports a problem in the last pass, unless `holds` holds by then.
    void Later(const CsvLine& line, std::string column, std::function<bool()> holds, std::string reason);

protected:
    virtual void Clear() = 0;
    virtual void ListColumns(Columns& ofRow, Columns& ofElement) const = 0;
    virtual void AddRow(std::string id) = 0;
    virtual void ReadRow(size_t row, Columns& columns) = 0;
    virtual void AddElement(size_t row, Columns& columns) = 0;

private:
    struct RowLine {
        CsvLine line;
        size_t row;
    };
    struct LaterCheck {
        const CsvLine* line;
        std::string id, column;
        std::function<bool()> holds;
        std::string reason;
    };

    bool ReadHeader(const CsvLine& line);
    void ReportHeader(const CsvLine& line, std::string_view column, std::string_view reason);
    std::string Place(const CsvLine& line, std::string_view sheet, std::string_view column) const;
    void Report(const CsvLine& line, std::string_view sheet, std::string_view column, std::string_view reason);
    void CheckContinuation(const CsvLine& line);

    std::string name;
    std::string file;
    std::string namedIn;
    std::vector<std::string> header;
    std::vector<std::string> rowColumns;
    std::vector<std::string> elementColumns;
    std::vector<RowLine> lines;
    std::vector<std::string> ids;
    std::string currentId;
    std::vector<LaterCheck> laterChecks;
    std::vector<std::string> problems;
    std::string namedAt, namedId;
};

/// The part of a reader that knows the row type.
template <class Row>
class TypedSheetReader final : public SheetReader {
public:
    TypedSheetReader(std::string name, Sheet<Row>& sheet) : SheetReader(std::move(name)), sheet(sheet) {}

    const std::type_info& RowType() const override { return typeid(Row); }
    const SheetRow* Find(std::string_view id) const override { return sheet.Find(id); }

private:
    static constexpr bool IsArray = requires { typename Row::Element; };

    void Clear() override { sheet = {}; }

    void ListColumns(Columns& ofRow, Columns& ofElement) const override {
        Row().Declare(ofRow);
        if constexpr (IsArray) typename Row::Element().Declare(ofElement);
    }

    void AddRow(std::string id) override {
        sheet.positions.emplace(id, sheet.rows.size());
        Row& row = sheet.rows.emplace_back();
        row.Id = std::move(id);
        row.Index = sheet.Count() - 1;
    }

    void ReadRow(size_t row, Columns& columns) override { sheet.rows[row].Declare(columns); }

    void AddElement(size_t row, Columns& columns) override {
        if constexpr (IsArray) {
            auto& element = sheet.rows[row].Arr.emplace_back();
            element.Index = sheet.rows[row].Count() - 1;
            element.Declare(columns);
        }
    }

    Sheet<Row>& sheet;
};

}  // namespace Platform
