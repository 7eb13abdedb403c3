#include "Scripts/Utils/Device/Screenshots.h"

#include <fmt/chrono.h>

#include "Platform/Core/DateTime.h"
#include "Platform/Render/Graphics.h"
#include "Platform/Storage/Files.h"

namespace Games::Scripts::Utils {
namespace {

GraphicsDevice& Device() {
    if (!Graphics::Get().device) throw std::runtime_error("There is no screen to capture");
    return *Graphics::Get().device;
}

void Save(const Bitmap& picture, std::string_view prefix) {
    const std::tm now = fmt::gmtime(LocalNow().time_since_epoch() / 1s);
    const std::string name = fmt::format("{}_{:%Y-%m-%d_%H-%M-%S}.png", prefix, now);
    WriteAtomically(FileSystem::Current(), Runtime::Current().Options().dataFolder / ScreenshotCapture::Folder / name,
                    Device().EncodePng(picture));
}

}  // namespace

void ScreenshotCapture::Declare(Fields& fields) {
    fields.Add("resolutionWidth", resolutionWidth);
    fields.Add("resolutionHeight", resolutionHeight);
    fields.Add("targetCamera", targetCamera);
}

void ScreenshotCapture::CaptureFullScreen() { Save(Device().CaptureScreen(2), "Screenshot"); }

void ScreenshotCapture::CaptureScreenshotNoUI() {
    if (!targetCamera) targetCamera = Camera::Main();
    if (!targetCamera) return;
    Save(Device().RenderCamera(*targetCamera, {resolutionWidth, resolutionHeight}),
         fmt::format("Screenshot_{}x{}", resolutionWidth, resolutionHeight));
}

Bitmap Extension::GameUtils::TakeScreenShot() {
    Bitmap screen = Device().CaptureScreen();
    for (Pixel& pixel : screen.pixels) pixel.a = 255;
    return screen;
}

}  // namespace Games::Scripts::Utils
