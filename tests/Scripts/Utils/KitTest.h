#pragma once

#include <cstdlib>

#include "Platform/Core/DateTime.h"
#include "Platform/Culture/Culture.h"
#include "Scripts/Utils/Types.h"
#include "Support/RuntimeTest.h"
#include "common/Prelude.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

inline DateTime On(int year, unsigned month, unsigned day, std::chrono::milliseconds time = {}) {
    return std::chrono::local_days(std::chrono::year(year) / month / day) + time;
}

/// A Runtime with the kit's types, on an English device seven hours east of Greenwich whose clock shows `now`.
class KitTest : public RuntimeTest {
protected:
    KitTest() {
        setenv("TZ", "<+07>-7", 1);
        options.wallClock = [this] { return UtcTime(now.time_since_epoch() - 7h); };
        RestartKit();
    }

    void RestartKit() {
        Restart();
        RegisterKitTypes(TypeRegistry::Get());
        Culture::Current() = Culture("en_US");
    }

    DateTime now = On(2025, 1, 15, 10h);  // a Wednesday
};
