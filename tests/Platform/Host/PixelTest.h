#pragma once

#include "Platform/Host/OffscreenHost.h"
#include "Support/RuntimeTest.h"

namespace Platform {
inline void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", pixel.r, pixel.g, pixel.b);
}
}  // namespace Platform

MATCHER_P3(IsRgb, r, g, b, "") { return std::abs(arg.r - r) + std::abs(arg.g - g) + std::abs(arg.b - b) <= 6; }

/// An off-screen host with a main camera on black that shows -2 to 2 units both ways, 50 pixels to the unit.
class PixelTest : public RuntimeTest {
protected:
    PixelTest() {
        runtime->display.size = {200, 200};
        camera->main = true;
        camera->orthographicSize = 2;
    }

    static void AddSvg(const std::string& file, int side, const std::string& body) {
        AddFile(file, fmt::format(R"(<svg width="{0}" height="{0}" viewBox="0 0 {0} {0}">{1}</svg>)", side, body));
    }
    /// A picture of one unit square, named after its colour.
    static std::string Square(const std::string& rgb) {
        AddSvg(rgb + ".svg", 100, fmt::format(R"(<rect width="100" height="100" fill="#{}"/>)", rgb));
        return rgb + ".svg";
    }
    template <class T>
    Platform::Ref<T> Show(const std::string& fields) {
        return Spawn(fmt::format(R"({{"components": {{"{}": {{{}}}}}}})", Platform::SimpleTypeName(typeid(T)), fields))
            ->template GetComponent<T>();
    }

    void Shoot() { shot = host.CaptureScreen(); }
    /// The last shot's pixel at a point of the world.
    Platform::Pixel At(float x, float y) const {
        return shot.At(static_cast<int>((x + 2) / 4 * shot.width), static_cast<int>((2 - y) / 4 * shot.height));
    }
    /// The share of the last shot's pixels that match.
    double Share(testing::Matcher<Platform::Pixel> matcher) const {
        return 1.0 * std::ranges::count_if(shot.pixels, testing::Matches(matcher)) / shot.pixels.size();
    }

    Platform::OffscreenHost host;
    Platform::Ref<Platform::Camera> camera = Make<Platform::Camera>();
    Platform::Bitmap shot;
};
