#pragma once

#include <string>

namespace Platform {
class SceneObject;
class Template;
}  // namespace Platform

namespace App {

/// An object of a template as a refusal names it: by its path below the root, and with the files that wrote it.
std::string Named(const Platform::Template& loaded, const Platform::SceneObject& object);

/// Makes sure that what a template holds as a whole can run where its loader puts it: what is laid out stands under a
/// canvas, a collider on a unit's layer belongs to a unit, and what a loader sets up with a row stands only where that
/// loader makes it. Throws a `ContentError` that names the template and the object, with the files that wrote it.
void CheckTemplate(const Platform::Template& loaded);

/// Lays out a screen or popup on the screen that the check runs with, as it settles once opened, and makes sure
/// that each control that shows there takes a press on its centre: one off the screen, or under another object that
/// takes presses, could never be pressed.
void CheckControlsTakePresses(const Platform::Template& screen);

}  // namespace App
