// lumvark-drive: plays the real game without a window, as docs/driver.md describes.

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "App/Boot.h"
#include "App/ContentCheck.h"
#include "Platform/Host/ScreenSize.h"
#include "Platform/Storage/TempFolder.h"
#include "drive/Script.h"

namespace {

// The initial values are the defaults. An empty `script` stands for standard input, an empty
// `data` for a temporary folder.
struct Arguments {
    std::filesystem::path content = App::DefaultContentFolder();
    std::filesystem::path data, script;
    uint64_t seed = 1;
    std::string size = "1080x1920";
    int fps = 60, slowLoads = 0;
    std::array<float, 4> notch{};
};

void Describe(CLI::App& command, Arguments& arguments) {
    command.add_option("script", arguments.script, "The commands (standard input)")->check(CLI::ExistingPath);
    command.add_option("--content", arguments.content, "The content folder (the project's)")->type_name("DIR");
    command.add_option("--data", arguments.data, "The player's data folder (a temporary one)")->type_name("DIR");
    command.add_option("--seed", arguments.seed, "Seeds every random source (1)");
    // The check returns an empty text for a good size. Play relies on it when it dereferences the
    // parsed size without a test.
    command.add_option("--size", arguments.size, "The screen in pixels (1080x1920)")
        ->type_name("WxH")
        ->check([](const std::string& text) { return ParseScreenSize(text) ? "" : "give a size such as 540x960"; });
    // A frame lasts 1 / fps seconds, so zero must not get through.
    command.add_option("--fps", arguments.fps, "Frames per simulated second (60)")->check(CLI::Range(1, 10000));
    command.add_option("--slow-loads", arguments.slowLoads, "Every asset load takes 1 to this many frames")
        ->check(CLI::NonNegativeNumber);
    // For example, 0,80,0,40 keeps 80 pixels free at the top and 40 at the bottom.
    command.add_option("--notch", arguments.notch, "The margins outside the safe area, in pixels")
        ->type_name("LEFT,TOP,RIGHT,BOTTOM")
        ->delimiter(',');
}

void Play(const Arguments& arguments) {
    // Comes before the game is built, so bad content ends the program with its own exit code and
    // nothing is booted.
    if (const auto failure = App::CheckContent(arguments.content)) throw Drive::GameFailure(*failure);
    std::ifstream file;
    if (!arguments.script.empty()) {
        file.open(arguments.script);
        // Opening a directory can succeed on some platforms, hence the separate question.
        if (!file || is_directory(arguments.script))
            throw std::runtime_error("Cannot read " + arguments.script.string());
    }

    // Declared before `game`, so it is destroyed after it and the folder outlasts the game that
    // uses it. It stays empty when a data folder was given.
    std::optional<TempFolder> scratch;
    const auto [left, top, right, bottom] = arguments.notch;
    Drive::GameRun game({
        .runtime = {.contentFolders = {arguments.content},
                    .dataFolder = arguments.data.empty() ? scratch.emplace().Path() : arguments.data,
                    .seed = arguments.seed,
                    .slowLoads = arguments.slowLoads},
        .display = {.size = *ParseScreenSize(arguments.size), .insets = {left, top, right, bottom}},
        .fps = arguments.fps,
    });
    Drive::RunScript(game, file.is_open() ? file : std::cin, std::cout);
    // An exception from the script skips this, and the game is then dropped as if killed.
    game.Quit();
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App command("Plays Lumvark without a window, the way a finger does.", "lumvark-drive");
    Arguments arguments;
    Describe(command, arguments);
    try {
        command.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives as a parse error too, with code 0; the other codes become one
        // plain failure.
        return command.exit(error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    // GameFailure is caught ahead of its base class below, or its exit code would be lost.
    Play(arguments);
} catch (const Drive::GameFailure& failure) {
    std::cerr << "lumvark-drive: " << failure.what() << '\n';
    return failure.exitCode;
} catch (const std::exception& error) {
    std::cerr << "lumvark-drive: " << error.what() << '\n';
    return EXIT_FAILURE;
}
