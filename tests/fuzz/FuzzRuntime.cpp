/*
 * Provides the runtime that the fuzz targets share, cut off from disk, screen and clock. The
 * constructor sets up the shipped content, swaps the file system for a map in memory and registers
 * the app's types; after that a target can load its input and call `Play`. Frames are built with
 * plain white regions in place of pictures.
 */
#include "FuzzRuntime.h"

#include <cstdlib>
#include <system_error>

#include "App/Boot.h"
#include "Platform/Render/FrameBuilder.h"
#include "Platform/Storage/Files.h"

namespace {

class MemoryFiles final : public FileSystem {
public:
    bool Exists(const Path& path) override { return files.contains(path); }
    std::string Read(const Path& file) override { return files.at(file); }
    std::vector<std::string> ListFolders(const Path&) override { return {}; }
    void CreateFolders(const Path&) override {}
    void Create(const Path& file, std::string_view bytes) override {
        // An existing file is refused, not overwritten, so a caller that replaces a file has to
        // remove it or rename over it.
        if (!files.emplace(file, bytes).second) throw std::system_error(std::make_error_code(std::errc::file_exists));
    }
    void Flush(const Path&) override {}
    // The right side is evaluated first, so `from` is gone before `to` is written and a rename
    // onto itself keeps the bytes. `from` must exist.
    void Rename(const Path& from, const Path& to) override { files[to] = files.extract(from).mapped(); }
    void Remove(const Path& path) override { files.erase(path); }
    void RemoveFile(const Path& file) override { files.erase(file); }

private:
    std::map<Path, std::string> files;
};

struct NoTextures final : TextureSource {
    TextureRegion Picture(const Sprite&, float) override { return White(); }
    TextureRegion RepeatingPicture(const Sprite&, float) override { return White(); }
    TextureRegion White() override { return {.trimmed = DrawList::WholeSprite}; }
};

}  // namespace

FuzzRuntime::FuzzRuntime()
    : Runtime({.contentFolders = {App::DefaultContentFolder()},
               .logSink = [](LogLevel, std::string_view) {},
               .wallClock = [] { return std::chrono::system_clock::time_point(); }}) {
    FileSystem::Replace(std::make_shared<MemoryFiles>());
    App::RegisterTypes();
}

void FuzzRuntime::Play() {
    NoTextures textures;
    BlockFont font;
    FrameBuilder frames(textures, font);
    for (const float seconds : {1 / 60.f, 1 / 60.f, 0.1f, 0.1f, 0.1f}) Step(seconds);
    frames.BuildScreen(display.size);
}

void Expect(bool holds, std::string_view what) {
    if (holds) return;
    fmt::print(stderr, "Expected: {}\n", what);
    std::abort();
}
