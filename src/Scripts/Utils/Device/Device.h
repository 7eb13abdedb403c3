#pragma once

#include <string>
#include <string_view>

/// What the app runs on, and identifiers.
namespace Games::Scripts::Utils::Extension::GameUtils {

bool IsAndroid();
bool IsIOS();
bool IsWeb();
/// The engine has no editor.
inline bool IsEditor() { return false; }
/// The platform that the product is published for, whatever this build runs on.
inline std::string GetPlatform() { return "Android"; }
inline std::string SureGetPlatform() { return GetPlatform(); }
std::string GetVersion();
std::string GetBundleId();

/// The device's own identifier. Where there is none, as in a browser, one is made up once and stored.
std::string GetDeviceId();

inline constexpr std::string_view AlphaCharCodes = "0123456789ABCDEF";
/// "XXXXXXXX-XXXX-XXXX-XXXX-00000000XXXX", where each X is one of "0" to "9" and "A" to "E".
std::string CreateID();
/// Capital letters and digits.
std::string RandomString(int length);

}  // namespace Games::Scripts::Utils::Extension::GameUtils
