#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Platform {

class SheetList;

/// The text of one sheet, the file to name when something is wrong with it, and where that file was named for the
/// sheet (`_Container.json: sheets.Skills`), for when it does not fit the sheet at all.
struct SheetText {
    std::string file;
    std::string csv;
    std::string namedIn = {};
};

/// The texts a container is baked from, by sheet name.
using SheetTexts = std::map<std::string, SheetText, std::less<>>;

/// Receives each problem that a bake finds.
using SheetLogger = std::function<void(const std::string& problem)>;

/// A set of sheets whose rows refer to each other, baked from CSV that a designer can edit by hand:
///
///     Id,Name,Core,ExpThreshold,Rewards,WaveId,Zombie,ModifyFlatStats
///     L1,Green Halt,CORE001,5 10 20,GOLD=300,W1,Z1,
///     ,,,,,W2,Z2,HP=10 DMG=2
///
/// - The first line names the columns, in any order. Only `Id` has to be there: a column that is left out, like an
///   empty cell, leaves its field at the default. An unknown column is an error, so that a typo cannot go unseen.
/// - A column whose name starts with `#` and a line whose first cell does are notes. Blank lines are skipped.
/// - A line with an empty `Id` adds an element to the row array above it, and fills element columns only.
/// - An enumeration is its member's name, and a reference is the id of its row, of the kind it may name (`SheetRef`).
/// - A list is `A B C` and a table is `HP=10 DMG=2`: items are separated by spaces.
/// - The fields of a nested record are dotted columns, such as `NewEffect.Target`.
/// - A text that holds a comma goes in double quotes.
class SheetContainerBase {
public:
    explicit SheetContainerBase(SheetLogger logger = {}) : logger(std::move(logger)) {}
    SheetContainerBase(const SheetContainerBase&) = delete;
    SheetContainerBase& operator=(const SheetContainerBase&) = delete;
    virtual ~SheetContainerBase() = default;

    /// Fills the sheets; one without a text stays empty. When anything is wrong, every problem goes to the logger,
    /// naming file, line, sheet, row, column and reason, and the first is thrown as a ContentError.
    void Bake(const SheetTexts& texts);
    /// The names of the sheets it declares.
    std::vector<std::string> SheetNames();

protected:
    /// Names the sheets: `sheets("Levels", Levels)`.
    virtual void Declare(SheetList& sheets) = 0;

private:
    SheetLogger logger;
};

}  // namespace Platform
