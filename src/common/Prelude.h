#pragma once

// The engine's everyday vocabulary, for all code that stands on it.

#include <chrono>

#include "Platform/Assets/Assets.h"
#include "Platform/Assets/DataAsset.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/Runtime.h"
#include "Platform/Core/Signal.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Template.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/Waits.h"

using namespace Platform;              // NOLINT(google-global-names-in-headers)
using namespace std::chrono_literals;  // NOLINT(google-global-names-in-headers)
