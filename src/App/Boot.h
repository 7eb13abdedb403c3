#pragma once

#include <filesystem>

namespace App {

/// The content folder that ships with the program: the nearest one beside or above it.
std::filesystem::path DefaultContentFolder();

/// Makes every class that content can name known to the current Runtime.
void RegisterTypes();

/// Starts the game in the current Runtime: it comes up over the following frames.
void Boot();

}  // namespace App
