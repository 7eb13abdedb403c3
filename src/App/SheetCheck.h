#pragma once

namespace App {

/// Bakes the sheets, and makes sure that a battle can be built from them: each row names templates of the right class
/// and has the stats that class cannot do without. Throws a `ContentError` that names file, row and column.
void CheckSheets();

}  // namespace App
