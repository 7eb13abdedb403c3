// lumvark-preview: draws templates and scenes into a PNG, for whoever makes content.

#include <CLI/CLI.hpp>
#include <iostream>

#include "App/Boot.h"
#include "Platform/Host/OffscreenHost.h"
#include "Platform/Host/ScreenSize.h"
#include "Platform/Render/DebugDraw.h"
#include "Platform/Scene/Template.h"

using namespace Platform;

namespace {

// Game time advances by this fixed step, however long a frame takes to draw, so the moments
// captured do not depend on the machine's speed.
constexpr float FrameTime = 1.f / 60;

// The initial values are the defaults of the command line, and the help shows them.
struct Arguments {
    std::filesystem::path file;
    std::vector<std::string> addresses;
    std::vector<std::filesystem::path> overlays;
    std::string size = "540x960", background = "#e2b879";
    std::vector<float> times{0};
    float height = 14, spacing = 0;
    bool gizmos = false;
};

void Describe(CLI::App& command, Arguments& arguments) {
    // Has to come first, since options copy these defaults when they are added.
    command.option_defaults()->always_capture_default();
    command.add_option("file", arguments.file, "The PNG to write")->required();
    command.add_option("addresses", arguments.addresses, "Such as Units/Walker.prefab or Scenes/X.scene")->required();
    // One folder for each use of the option. Otherwise a list option would also swallow the words
    // after it, such as the PNG's name.
    command.add_option("--overlay", arguments.overlays, "A folder searched before the content")
        ->allow_extra_args(false);
    command.add_option("--size", arguments.size, "Of each frame");
    command.add_option("--times", arguments.times, "Seconds at which to take frames, which go side by side")
        ->delimiter(',')
        ->allow_extra_args(false);
    command.add_option("--height", arguments.height, "Units from top to bottom, unless the content has a main camera");
    command.add_option("--spacing", arguments.spacing, "Units between the templates, laid out in a grid");
    command.add_option("--background", arguments.background);
    command.add_flag("--gizmos", arguments.gizmos);
}

void PlaceAll(const Arguments& arguments, float aspect) {
    const auto count = static_cast<int>(arguments.addresses.size());
    // With height 14 at 540x960 the view is 7.875 units wide, so a spacing of 3 fits 2 columns,
    // and 5 templates need 3 rows. A spacing of 0 skips the division and puts all templates at the
    // origin.
    const int fitting = arguments.spacing > 0 ? static_cast<int>(arguments.height * aspect / arguments.spacing) : 1;
    const int columns = std::clamp(fitting, 1, count), rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        const auto source = Assets::LoadNow<Template>(arguments.addresses[i]);
        // A scene keeps its own positions, though it still uses up a cell of the grid.
        if (source->Address().ends_with(".scene")) {
            source->InstantiateChildrenAsRoots();
        } else {
            // Centres the grid on the origin, with rows going down. In 2 columns and 3 rows the
            // first cell is (-0.5, 1), which a spacing of 3 turns into (-1.5, 3).
            const Vec2 cell = Vec2(i % columns, -(i / columns)) - Vec2(columns - 1, 1 - rows) / 2.f;
            source->Instantiate({.position = Vec3(cell * arguments.spacing, 0)});
        }
    }
}

void AddCamera(const Arguments& arguments) {
    const Ref<Camera> camera = SceneObject::Create("Preview camera")->AddComponent<Camera>();
    camera->main = true;
    // Half the height, since an orthographic size is measured from the centre to the edge.
    camera->orthographicSize = arguments.height / 2;
    // A colour that cannot be parsed gives black, not an error.
    camera->backgroundColor = ParseHexColor(arguments.background).value_or(Colors::Black);
}

void Preview(const Arguments& arguments) {
    const std::optional<Vec2Int> size = ParseScreenSize(arguments.size);
    if (!size) throw std::invalid_argument("--size needs a size such as 540x960");
    RuntimeOptions options{.contentFolders = arguments.overlays};
    // Added last, so that the overlays are searched before it.
    options.contentFolders.push_back(App::DefaultContentFolder());
    options.dataFolder = std::filesystem::temp_directory_path() / "lumvark-preview";
    Runtime runtime(options);
    runtime.display.size = *size;
    OffscreenHost host;
    App::RegisterTypes();
    DebugDraw::Get().showGizmos = arguments.gizmos;
    PlaceAll(arguments, static_cast<float>(size->x) / static_cast<float>(size->y));
    // Only after placing, as the content may bring a main camera. The background option then has
    // no effect.
    if (!Camera::Main()) AddCamera(arguments);

    Bitmap strip(size->x * static_cast<int>(arguments.times.size()), size->y);
    int left = 0;
    // One step comes before any capture, so even time 0 shows content that has been through a
    // frame.
    runtime.Step(FrameTime);
    // Half a step of tolerance stops at the frame nearest to the time and absorbs rounding in the
    // summed steps. Time only moves forward, so times should be given in ascending order.
    for (const float time : arguments.times) {
        while (Time::Now() + FrameTime / 2 < time) runtime.Step(FrameTime);
        const Bitmap frame = host.CaptureScreen();
        // Copies row by row, because a row of the strip is as wide as all frames together: three
        // times at 540 make 1620 pixels.
        for (int y = 0; y < size->y; ++y) std::copy_n(&frame.At(0, y), size->x, &strip.At(left, y));
        left += size->x;
    }
    host.SavePng(strip, arguments.file);
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App command("Draws templates and scenes into a PNG, without booting the game.", "lumvark-preview");
    Arguments arguments;
    Describe(command, arguments);
    // Returns from main by itself for `--help` or bad arguments, with the exit code CLI11 chooses.
    CLI11_PARSE(command, argc, argv);
    Preview(arguments);
} catch (const std::exception& error) {
    std::cerr << "lumvark-preview: " << error.what() << '\n';
    return EXIT_FAILURE;
}
