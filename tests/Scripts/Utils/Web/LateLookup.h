#pragma once

#include <chrono>

/// While one lives, a lookup of the name `Name` in this process waits until it ends, then answers 127.0.0.1, as a
/// name server that answers late would. Other names are looked up as ever.
class LateLookup {
public:
    static constexpr char Name[] = "late.invalid";

    LateLookup();
    ~LateLookup();
    LateLookup(const LateLookup&) = delete;
    LateLookup& operator=(const LateLookup&) = delete;

    /// Whether another lookup of the name has begun within the time.
    bool WaitUntilAsked(std::chrono::milliseconds limit);

private:
    int seen = 0;
};
