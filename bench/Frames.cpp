// The workloads that also build each frame for the screen. Painting it is the graphics card's work, and is left out.

#include <thread>

#include "Arena.h"
#include "Meters.h"
#include "Plugins/YwSystem/YwSceneManager.h"
#include "Scripts/Game/GameManager.h"
#include "Workloads.h"
#include "drive/Autoplay.h"

namespace Bench {
namespace {

constexpr std::chrono::microseconds FrameLength(1'000'000 / 60);

/// One frame: the game's step and the building of its mesh.
struct Sample {
    double cpu, wall;
    FrameStats drawn;
    std::string front;
    int64_t frame;
};

/// Builds and times every frame from now on. The list it gives lasts as long as the game.
std::vector<Sample>& RecordFrames(OffscreenHost& host) {
    struct Recording {
        double cpuAtStart = 0, wallAtStart = 0;
        std::vector<Sample> samples;
    };
    Runtime& runtime = Runtime::Current();
    auto& recording = runtime.Service<Recording>();
    host.BuildLiveFrame();
    runtime.AddStep(Phase::Input, [&recording] {
        recording.cpuAtStart = CpuMilliseconds();
        recording.wallAtStart = WallMilliseconds();
    });
    runtime.AddStep(Phase::EndOfFrame, [&recording, &host] {
        const FrameStats& drawn = host.BuildLiveFrame();
        recording.samples.push_back({CpuMilliseconds() - recording.cpuAtStart,
                                     WallMilliseconds() - recording.wallAtStart, drawn, Drive::FrontScene(),
                                     Time::FrameCount()});
        // Pictures are rasterised on other threads, which get as long per frame as they would behind a window.
        const std::chrono::duration<double, std::milli> spent(recording.samples.back().wall);
        if (drawn.pendingPictures > 0) std::this_thread::sleep_for(FrameLength - spent);
    });
    return recording.samples;
}

template <class Key>
const Sample& Highest(const std::vector<Sample>& samples, Key key) {
    return *std::ranges::max_element(samples, {}, key);
}

void PrintTimes(std::string_view name, std::vector<Sample> samples) {
    // The first second puts up a whole new picture; what comes later interrupts the player.
    const int64_t first = samples.front().frame;
    const Sample later = Highest(samples, [&](const Sample& each) { return each.frame < first + 60 ? 0 : each.cpu; });
    std::ranges::sort(samples, {}, &Sample::cpu);
    fmt::print("{}: {} frames, median {:.3f} ms, worst {:.2f} ms, by the clock {:.2f} ms\n", name, samples.size(),
               samples[samples.size() / 2].cpu, samples.back().cpu, Highest(samples, &Sample::wall).wall);
    fmt::print("    worst after the first second {:.2f} ms (frame {}, {}, of which the mesh {:.2f} ms)\n", later.cpu,
               later.frame - first, later.front, later.drawn.buildTime.count());
}

void PrintBusiest(const std::vector<Sample>& samples) {
    const FrameStats& busiest = Highest(samples, [](const Sample& each) { return each.drawn.quads; }).drawn;
    const FrameStats& mostCalls = Highest(samples, [](const Sample& each) { return each.drawn.drawCalls; }).drawn;
    const FrameStats& mostBytes = Highest(samples, [](const Sample& each) { return each.drawn.textureBytes; }).drawn;
    fmt::print("busiest frame: {} quads in {} draw calls, built in {:.2f} ms\n", busiest.quads, busiest.drawCalls,
               busiest.buildTime.count());
    fmt::print("most in any frame: {} draw calls, {:.1f} MB of textures\n", mostCalls.drawCalls,
               static_cast<double>(mostBytes.textureBytes) / 1e6);
}

}  // namespace

void Draw(Drive::GameRun& game, int frames) {
    std::vector<Sample>& samples = RecordFrames(game.Host());
    std::vector<Sample> all;
    const auto report = [&](std::string_view name) {
        PrintTimes(name, samples);
        std::ranges::move(std::exchange(samples, {}), std::back_inserter(all));
    };
    EnterBattle(game);
    report("Boot to battle");

    // The core cannot fall, so every wave is seen, and against a train with no cards the enemies pile up.
    for (const LevelRow& level : Sheets().Levels) {
        GameManager::Instance().StartGame(WithUndyingCore(level)).Forget();
        Drive::PlainPlayer player(game);
        game.RunUntil([&] { return player.Attend(), game.TakesInput("PopupEnd"); }, frames / 60.0);
        report(level.Name);
        for (game.Wait(1); Drive::FrontScene() != "ScreenGame"; game.Wait(1)) YwSceneManager::Instance()->Close(true);
        samples.clear();
    }
    PrintBusiest(all);
}

void Boot(Drive::GameRun& game, double launched) {
    using namespace std::chrono;
    std::vector<Sample>& samples = RecordFrames(game.Host());
    for (auto due = steady_clock::now(); !game.TakesInput("ScreenHome");) {
        if (game.Now() > 30) throw std::runtime_error("The home screen never came: " + game.Situation());
        game.Tick();
        std::this_thread::sleep_until(due += FrameLength);
    }
    PrintTimes("boot", samples);
    fmt::print("{:.2f} s to the home screen\n", (WallMilliseconds() - launched) / 1e3);
}

}  // namespace Bench
