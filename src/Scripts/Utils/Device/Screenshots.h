#pragma once

#include "Platform/Render/Bitmap.h"
#include "Platform/Render/Camera.h"
#include "common/Prelude.h"

// All of these throw when there is no host that can draw.

namespace Games::Scripts::Utils {

/// Writes PNG files, named after the local time, into "Screenshots" in the data folder.
class ScreenshotCapture : public Component {
public:
    static constexpr std::string_view Folder = "Screenshots";

    void Declare(Fields& fields) override;

    /// The screen with its interface, at twice its size.
    void CaptureFullScreen();
    /// What the camera sees, at the set resolution. Does nothing when there is no camera.
    void CaptureScreenshotNoUI();

    int resolutionWidth = 2160;
    int resolutionHeight = 3840;
    /// The main camera when empty.
    Ref<Camera> targetCamera;
};

namespace Extension::GameUtils {
/// The screen's pixels, all opaque.
Bitmap TakeScreenShot();
}  // namespace Extension::GameUtils

}  // namespace Games::Scripts::Utils
