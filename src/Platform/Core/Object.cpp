#include "Platform/Core/Object.h"

#include "Platform/Core/Errors.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/TypeName.h"

namespace Platform {
namespace {

std::vector<uint32_t> freeSlots;
uint64_t lastId = 0;

}  // namespace

Object::Object() : id(++lastId) {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<uint32_t>(Handle::generations.size()));
        Handle::generations.push_back(1);
    }
    handle.slot = freeSlots.back();
    handle.generation = Handle::generations[handle.slot];
    freeSlots.pop_back();
}

Object::~Object() { MarkDestroyed(); }

void Object::MarkDestroyed() {
    if (IsDestroyed()) return;
    // A slot whose count has run out is retired rather than allowed to match an old handle again.
    if (++Handle::generations[handle.slot] != 0) freeSlots.push_back(handle.slot);
}

void Detail::ThrowMissing(const std::type_info& pointerType) {
    std::string name = SimpleTypeName(pointerType);
    name = name.substr(0, name.find_first_of(" *"));
    throw MissingObjectError("The " + name + " is missing or has been destroyed");
}

}  // namespace Platform
