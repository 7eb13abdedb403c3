#pragma once

#include <string>
#include <string_view>

/// What this program is and what it runs on.
namespace Platform::Application {

enum class System { Desktop, Android, IOS, Web };

System RunsOn();
std::string_view Version();
std::string_view Identifier();
/// 32 hex digits that are the same on every start on this device; empty on one that has no identity to offer.
std::string DeviceIdentifier();

}  // namespace Platform::Application
