#include "Scripts/Utils/Device/Device.h"

#include <random>

#include "Platform/Core/Application.h"
#include "common/Prelude.h"
#include "common/Settings/LocalStorageUtils.h"

namespace Games::Scripts::Utils::Extension::GameUtils {
namespace {

struct TextGenerator {
    std::mt19937 engine{std::random_device{}()};
};

char PickFrom(std::string_view alphabet, auto& engine) {
    return alphabet[std::uniform_int_distribution<size_t>(0, alphabet.size() - 1)(engine)];
}

}  // namespace

bool IsAndroid() { return Application::RunsOn() == Application::System::Android; }
bool IsIOS() { return Application::RunsOn() == Application::System::IOS; }
bool IsWeb() { return Application::RunsOn() == Application::System::Web; }
std::string GetVersion() { return std::string(Application::Version()); }
std::string GetBundleId() { return std::string(Application::Identifier()); }

std::string GetDeviceId() {
    if (std::string own = IsWeb() ? "" : Application::DeviceIdentifier(); !own.empty()) return own;
    if (LocalStorageUtils::GetDeviceID().empty()) LocalStorageUtils::SetDeviceID(CreateID());
    return LocalStorageUtils::GetDeviceID();
}

std::string CreateID() {
    std::random_device entropy;
    std::string id = "XXXXXXXX-XXXX-XXXX-XXXX-00000000XXXX";
    for (char& place : id)
        if (place == 'X') place = PickFrom(AlphaCharCodes.substr(0, 15), entropy);
    return id;
}

std::string RandomString(int length) {
    auto& engine = Runtime::Current().Service<TextGenerator>().engine;
    std::string text;
    while (std::ssize(text) < length) text += PickFrom("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", engine);
    return text;
}

}  // namespace Games::Scripts::Utils::Extension::GameUtils
