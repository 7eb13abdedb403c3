#include "Platform/Audio/AudioClip.h"

#include <cstdint>
#include <optional>

#include "Platform/Assets/Content.h"

namespace Platform {
namespace {

/// An Ogg file is a run of pages, each of which says how many samples have been completed by its end.
struct Page {
    uint64_t samplesSoFar;
    bool isLast;
    std::string_view body;
};

uint64_t LittleEndian(std::string_view bytes) {
    uint64_t value = 0;
    for (size_t i = 0; i < bytes.size(); ++i) value |= uint64_t{static_cast<uint8_t>(bytes[i])} << (8 * i);
    return value;
}

/// Takes one whole page off the front of `bytes`.
std::optional<Page> TakePage(std::string_view& bytes) {
    constexpr size_t flagsAt = 5, samplesAt = 6, segmentCountAt = 26, headerSize = 27;
    constexpr int endOfStream = 4;
    if (bytes.size() < headerSize || !bytes.starts_with("OggS")) return std::nullopt;

    const size_t segments = static_cast<uint8_t>(bytes[segmentCountAt]);
    const size_t bodyAt = headerSize + segments;
    size_t bodySize = 0;
    for (const char segmentSize : bytes.substr(headerSize, segments)) bodySize += static_cast<uint8_t>(segmentSize);
    if (bytes.size() < bodyAt + bodySize) return std::nullopt;

    const Page page{LittleEndian(bytes.substr(samplesAt, 8)), (bytes[flagsAt] & endOfStream) != 0,
                    bytes.substr(bodyAt, bodySize)};
    bytes.remove_prefix(bodyAt + bodySize);
    return page;
}

/// 0 unless the packet is the one that opens a Vorbis stream.
uint64_t SampleRate(std::string_view packet) {
    constexpr size_t rateAt = 12;
    return packet.size() > rateAt && packet.starts_with("\1vorbis") ? LittleEndian(packet.substr(rateAt, 4)) : 0;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& address) {
    auto clip = std::make_shared<AudioClip>();
    clip->encoded = Content::Get().Read(address);

    std::string_view unread = clip->encoded;
    std::optional<Page> page = TakePage(unread);
    const uint64_t rate = page ? SampleRate(page->body) : 0;
    if (rate == 0) throw ContentError(address + ": it is not an Ogg Vorbis file");
    while (page && !page->isLast) page = TakePage(unread);
    if (!page) throw ContentError(address + ": the file is cut short");

    clip->length = static_cast<double>(page->samplesSoFar) / static_cast<double>(rate);
    return clip;
}

}  // namespace Platform
