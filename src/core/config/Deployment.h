#pragma once

#include <string>
#include <string_view>

#include "engine/base/Singleton.h"

namespace Quillmoor {

/// What differs from one installation of the game's services, or one edition of the app, to the next.
/// The host sets what it needs before launch; from then on the values are only read.
struct Deployment : Tavin::Singleton<Deployment> {
    /// The service that is asked for the server list. Like every address here, it has no slash at its end.
    std::string serverListService = "http://servers.quillmoor.invalid";
    /// The service that lists the resource packs.
    std::string updateUrl = "http://update.quillmoor.invalid";

    // Used where the server list names no address of its own.
    std::string loginUrl = "http://login.quillmoor.invalid";
    std::string regionUrl = "http://region.quillmoor.invalid";
    std::string gameUrl = "http://game.quillmoor.invalid";
    std::string serverListUrl = "http://servers.quillmoor.invalid";

    // The game server that an app store's reviewers play on.
    std::string reviewHttpUrl = "http://review.quillmoor.invalid/api";
    std::string reviewSocketUrl = "ws://review.quillmoor.invalid:80";
    std::string reviewRawHttpUrl = "http://review.quillmoor.invalid";

    std::string analyticsAppId = "3B0E7D12A6C94F58E1D07B3A92C6E4F1";
    /// The stem of the login screen's logo sheet.
    std::string logoFileName = "logo";

    /// Request parameters travel enciphered in one "payload" field.
    bool isEncryptNetwork = true;
    /// Battles can be skipped.
    bool isShowSkipButton = false;
    /// The game's own account panel takes the place of the channel SDK's login.
    bool isShowLoginPanel = false;

    /// Sets the field of that name; a switch takes "true" or "false". The name "services" points the server list,
    /// update, login, region and game addresses at one base address.
    /// False, with a log line, for a name or a value that does not fit.
    bool set(std::string_view name, const std::string& value);
};

}  // namespace Quillmoor
