/*
 * Turns a setting's name into a pointer to the matching field and writes the value there, with
 * separate tables for texts and switches.
 */
#include "core/config/Deployment.h"

#include <map>

#include "core/Engine.h"

namespace Quillmoor {

bool Deployment::set(std::string_view name, const std::string& value) {
    const std::map<std::string_view, std::string*> texts{
        {"serverListService", &serverListService},
        {"updateUrl", &updateUrl},
        {"loginUrl", &loginUrl},
        {"regionUrl", &regionUrl},
        {"gameUrl", &gameUrl},
        {"serverListUrl", &serverListUrl},
        {"reviewHttpUrl", &reviewHttpUrl},
        {"reviewSocketUrl", &reviewSocketUrl},
        {"reviewRawHttpUrl", &reviewRawHttpUrl},
        {"analyticsAppId", &analyticsAppId},
        {"logoFileName", &logoFileName},
    };
    const std::map<std::string_view, bool*> switches{
        {"isEncryptNetwork", &isEncryptNetwork},
        {"isShowSkipButton", &isShowSkipButton},
        {"isShowLoginPanel", &isShowLoginPanel},
    };

    // Six addresses take the same value; the review addresses stay as they are. A later call for
    // one name overrides its share, so "services" has to be set before the exceptions.
    if (name == "services") {
        serverListService = updateUrl = loginUrl = regionUrl = gameUrl = serverListUrl = value;
    } else if (texts.contains(name)) {
        *texts.at(name) = value;
    } else if (switches.contains(name) && (value == "true" || value == "false")) {
        *switches.at(name) = value == "true";
    } else {
        // A switch given "1" also ends here, with its field unchanged.
        logLine("[Error][Deployment::set] Cannot set %s to \"%s\"", name, value);
        return false;
    }
    return true;
}

}  // namespace Quillmoor
