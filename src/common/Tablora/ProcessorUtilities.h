#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "Platform/Sheets/SheetContainerBase.h"
#include "common/Prelude.h"

namespace Pellorin::Mostavi::Tablora::Implementation {

/// A container class as a value.
struct ContainerType {
    const std::type_info& type;
    std::shared_ptr<SheetContainerBase> (*create)(SheetLogger logger);
};

template <class T>
inline constexpr ContainerType ContainerTypeOf{
    typeid(T),
    [](SheetLogger logger) -> std::shared_ptr<SheetContainerBase> { return std::make_shared<T>(std::move(logger)); }};

/// Makes containers whose class is only known at run time.
namespace ProcessorUtilities {

/// Logs an error and gives nothing when the class is missing or its constructor throws.
std::shared_ptr<SheetContainerBase> CreateSheetContainer(SheetLogger logger, const ContainerType* containerType);

/// Makes a class known to `FindSheetContainerType`.
void RegisterSheetContainerType(const ContainerType& containerType);
/// Every registered class; logs an error when there is none.
std::vector<const ContainerType*> FindSheetContainerType();

}  // namespace ProcessorUtilities
}  // namespace Pellorin::Mostavi::Tablora::Implementation
