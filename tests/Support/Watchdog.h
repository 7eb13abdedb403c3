#pragma once

#include <functional>
#include <string>

/// Runs `work`, and ends the test program if it has not returned within ten seconds, so that a hang fails the test.
void WithinTenSeconds(const std::string& what, const std::function<void()>& work);
