#pragma once

#include "common/Containers/JsonHelper.h"
#include "common/Settings/EncryptUtils.h"
#include "common/Settings/LocalStorageUtils.h"

/// The kit's storage has the game's key and the game's text forms, so either reads what the other wrote.
namespace Games::Scripts::Utils::DataHelper {

namespace EncryptUtils = ::EncryptUtils;
namespace LocalStorageUtils = ::LocalStorageUtils;
namespace JsonHelper = ::JsonHelper;

}  // namespace Games::Scripts::Utils::DataHelper
