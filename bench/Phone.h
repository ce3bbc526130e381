#pragma once

#include <filesystem>
#include <span>
#include <string_view>

#include "engine/java/Activity.h"
#include "support/Folders.h"

namespace Bench {

/// An activity that keeps the game's files in one temporary folder, and whose app package is the one the build lays
/// out, as the sandbox's host answers: the game finds its pictures there.
struct Phone : Tavin::Java::Side {
    Phone() {
        Tavin::Java::setSide(this);
        Tavin::Java::keepActivity(Tavin::Java::Ref{std::make_shared<Tavin::Java::Peer>()});
    }

    Tavin::Java::Value perform(const Tavin::Java::Request& request) override {
        if (std::string_view{request.member} == "isFileExist") return isInPackage(request.arguments);
        return folder.path().string();
    }

    Testing::TemporaryFolder folder;

private:
    static bool isInPackage(std::span<const Tavin::Java::Value> arguments) {
        const auto* path = arguments.empty() ? nullptr : std::get_if<std::string>(arguments.data());
        return path && std::filesystem::is_regular_file(Testing::packageFolder() /
                                                        std::filesystem::path{*path}.relative_path());
    }
};

}  // namespace Bench
