/*
 * Parses the command line, checks the content and runs the game in a window. main fills Arguments
 * through Describe and hands them to Play, which returns a failure or nothing. A failure carries
 * its own exit code, while an exception gives the general one, and both print a line to the error
 * stream.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "App/Boot.h"
#include "App/ContentCheck.h"
#include "Platform/Host/ScreenSize.h"
#include "Platform/Host/SoundDevice.h"
#include "Platform/Host/WindowHost.h"
#include "Platform/Render/DebugDraw.h"
#include "Platform/Storage/Files.h"

using namespace Platform;

namespace {

struct Arguments {
    std::filesystem::path content = App::DefaultContentFolder();
    std::filesystem::path data = UserDataFolder("lumvark");
    std::string size;
    bool gizmos = false;
};

// The parser keeps references to these fields and writes them when it runs, so the arguments must
// outlive the parse. An option that is not given leaves its default.
void Describe(CLI::App& command, Arguments& arguments) {
    command.add_option("--content", arguments.content, "The content folder (the one that ships with the game)")
        ->type_name("DIR");
    command.add_option("--data", arguments.data, "The folder of the save and the settings (~/.local/share/lumvark)")
        ->type_name("DIR");
    // The validator returns an empty text for a good size and otherwise the message to show.
    command.add_option("--size", arguments.size, "The window's size (as tall as fits the desktop)")
        ->type_name("WxH")
        ->check([](const std::string& text) { return ParseScreenSize(text) ? "" : "give a size such as 540x960"; });
    command.add_flag("--gizmos", arguments.gizmos, "Show debug lines and gizmos");
}

std::optional<FatalError> Play(const Arguments& arguments) {
    // The check makes and drops a Runtime of its own, so it must be over before the one below
    // exists.
    if (const auto failure = App::CheckContent(arguments.content)) return failure;
    Runtime runtime({.contentFolders = {arguments.content},
                     .dataFolder = arguments.data,
                     .seed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())});
    WindowHost host(runtime, "Lumvark", ParseScreenSize(arguments.size));
    AttachSoundDevice();
    DebugDraw::Get().showGizmos = arguments.gizmos;
    App::Boot();
    host.Run();
    // Not every failure throws: a first scene that fails to load is recorded in the runtime and
    // reaches main from here.
    return runtime.Failure();
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App command("Lumvark: a train of armed wagons defends a city against zombies.", "lumvark");
    Arguments arguments;
    Describe(command, arguments);
    CLI11_PARSE(command, argc, argv);

    const std::optional<FatalError> failure = Play(arguments);
    if (failure) std::cerr << "lumvark: " << failure->reason << '\n';
    return failure ? failure->exitCode : EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "lumvark: " << error.what() << '\n';
    return EXIT_FAILURE;
}
