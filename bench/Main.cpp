// lumvark-bench: times the real game, as docs/PERFORMANCE.md describes.

#include <CLI/CLI.hpp>
#include <iostream>

#include "App/Boot.h"
#include "App/ContentCheck.h"
#include "Meters.h"
#include "Platform/Storage/TempFolder.h"
#include "Workloads.h"

int main(int argc, char** argv) try {
    CLI::App command("Measures Lumvark's speed on its real classes and content.", "lumvark-bench");
    std::filesystem::path content = App::DefaultContentFolder();
    int enemies = 0;
    // Left unset so that each workload can apply its own default below.
    std::optional<int> frames;
    command.add_option("--content", content, "The content folder (the project's)")->type_name("DIR");
    command.add_option("--frames", frames, "How many to measure (600; for draw, up to 36000 a level)")
        ->check(CLI::PositiveNumber);
    // Fallthrough lets the shared options also stand after the workload's name, as in "swarm 500
    // --frames 300".
    command.fallthrough()->require_subcommand(1);
    CLI::App* swarm = command.add_subcommand("swarm", "Enemies walk in through bullets: ms per frame, hits");
    CLI::App* crowd = command.add_subcommand("crowd", "Enemies press on a fully upgraded train: ms per frame, hits");
    CLI::App* quiet = command.add_subcommand("quiet", "Fails if a frame that creates nothing allocates");
    CLI::App* draw = command.add_subcommand("draw", "The campaign's frames: times, draw calls, texture memory");
    command.add_subcommand("boot", "The time until the home screen takes input");
    for (CLI::App* each : {swarm, crowd})
        each->add_option("N", enemies, "How many enemies")->required()->check(CLI::PositiveNumber);
    CLI11_PARSE(command, argc, argv);

    // Read before the content check, so the boot figure includes that check and the building of
    // the run.
    const double launched = Bench::WallMilliseconds();
    if (const auto failure = App::CheckContent(content)) throw Drive::GameFailure(*failure);
    // Declared before the run and so destroyed after it; the run keeps its data here and not in
    // the player's folder.
    const TempFolder data;
    Drive::GameRun game({.runtime = {.contentFolders = {content}, .dataFolder = data.Path()}});
    // A subcommand tests true when it was given. Exactly one is required, so the last branch can
    // only be boot.
    if (*swarm) Bench::Swarm(game, enemies, frames.value_or(600));
    else if (*crowd) Bench::Crowd(game, enemies, frames.value_or(600));
    else if (*quiet) Bench::Quiet(game, frames.value_or(600));
    else if (*draw) Bench::Draw(game, frames.value_or(36000));
    else Bench::Boot(game, launched);
    // The figures are already printed by now; the failing exit code is what tells a caller to
    // discard them.
    if (Runtime::Current().ErrorCount() > 0)
        throw std::runtime_error("The game logged errors, so the figures are void");
} catch (const std::exception& error) {
    std::cerr << "lumvark-bench: " << error.what() << '\n';
    return EXIT_FAILURE;
}
