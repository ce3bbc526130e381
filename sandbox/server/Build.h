#pragma once

#include <filesystem>

/// What only the build knows; CMake writes the definitions from Build.cpp.in.
namespace Sandbox {

class Routes;

void addHandlersOfEveryArea(Routes& routes);

std::filesystem::path builtPackageFolder();
std::filesystem::path sampleContentFolder();

}  // namespace Sandbox
