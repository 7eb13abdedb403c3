/*
 * Answers what the program is from compiler macros and build definitions, fixed when it is
 * compiled; only the device identifier is worked out at run time.
 */
#include "Platform/Core/Application.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>
#include <fstream>

namespace Platform::Application {

System RunsOn() {
#if defined(__ANDROID__)
    return System::Android;
#elif defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
    return System::IOS;
#elif defined(__EMSCRIPTEN__)
    return System::Web;
#else
    return System::Desktop;
#endif
}

std::string_view Version() { return APP_VERSION; }
std::string_view Identifier() { return APP_IDENTIFIER; }

std::string DeviceIdentifier() {
    std::string identity;
    // Fails when the file cannot be opened or holds no word, which gives the empty result.
    if (!(std::ifstream("/etc/machine-id") >> identity)) return {};

    // Hashed with our own name, so that it cannot be matched with what other programs report.
    identity += Identifier();
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(identity.data()), identity.size(), digest.data());
    // Half of the 32-byte digest, at two digits a byte, makes the 32 digits.
    return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + 16, ""));
}

}  // namespace Platform::Application
