#pragma once

#include <string>
#include <string_view>

/// One text per file in the data folder, named as the key. A key that is not a plain file name, or that names what
/// the game itself keeps there, throws `std::invalid_argument`.
namespace Games::Scripts::Utils::DataHelper::BinaryStorageUtils {

/// The file holds either its old text or the new one, whatever happens meanwhile, also while other programs write the
/// key. No other file is written or removed, but for what a write of the key cut short left staged an hour ago.
void SetString(std::string_view key, std::string_view text);
/// The default when there is no such file. Throws for a file that is cut short or was not written here.
std::string GetString(std::string_view key, std::string_view defaultValue = {});

}  // namespace Games::Scripts::Utils::DataHelper::BinaryStorageUtils
