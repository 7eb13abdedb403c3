// Changing bytes nearly always breaks JSON, and the parser is all that would be tried. So most mutations here change
// one value of the document and keep it well formed.

#include <nlohmann/json.hpp>

#include <random>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

using Json = nlohmann::ordered_json;

/// Null for a text that is not JSON, or is nested too deeply to be copied.
Json Parse(const uint8_t* data, size_t size) {
    const auto isShallow = [](int depth, Json::parse_event_t, Json&) { return depth < 32; };
    Json document = Json::parse(data, data + size, isShallow, false, true);
    return document.is_discarded() ? Json() : document;
}

/// 0 when it does not fit.
size_t Write(const Json& document, uint8_t* data, size_t maxSize) {
    const std::string text = document.dump(-1, ' ', false, Json::error_handler_t::replace);
    return text.size() <= maxSize ? std::ranges::copy(text, data).out - data : 0;
}

void Collect(Json& value, std::vector<Json*>& values) {
    values.push_back(&value);
    if (value.is_structured())
        for (Json& inner : value) Collect(inner, values);
}

Json& AnyValue(Json& document, std::minstd_rand& random) {
    std::vector<Json*> values;
    Collect(document, values);
    return *values[random() % values.size()];
}

void Change(Json& value, Json other, std::minstd_rand& random) {
    static const Json numbers = {0, 1, -1, 2, 1000, 2147483647, -2147483647, 4294967296, 1e-6, 1e-38, 1e9, 3e38, -3e38};
    static const Json misfits = {nullptr, true, false, "", ".", "..", Json::array(), Json::object()};
    if (random() % 4 == 0) value = misfits[random() % misfits.size()];
    else if (value.is_number()) value = numbers[random() % numbers.size()];
    else if (value.is_array() && random() % 2) value.push_back(value.empty() ? other : Json(value.back()));
    else if (value.is_structured() && !value.empty()) value.erase(std::next(value.begin(), random() % value.size()));
    else value = std::move(other);
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    std::minstd_rand random(seed);
    Json document = random() % 4 == 0 ? Json() : Parse(data, size);
    if (document.is_null()) return LLVMFuzzerMutate(data, size, maxSize);
    Json other = AnyValue(document, random);
    Change(AnyValue(document, random), std::move(other), random);
    const size_t written = Write(document, data, maxSize);
    return written > 0 ? written : size;
}

/// Grafts a part of the second document onto the first.
extern "C" size_t LLVMFuzzerCustomCrossOver(const uint8_t* first, size_t firstSize, const uint8_t* second,
                                            size_t secondSize, uint8_t* out, size_t maxSize, unsigned seed) {
    std::minstd_rand random(seed);
    Json document = Parse(first, firstSize), donor = Parse(second, secondSize);
    Json &place = AnyValue(document, random), &graft = AnyValue(donor, random);
    if (place.is_object() && graft.is_object()) place.merge_patch(graft);
    else place = graft;
    return Write(document, out, maxSize);
}
