#pragma once

#include <chrono>
#include <optional>
#include <set>
#include <string_view>

#include "net/NetworkResponse.h"
#include "net/RequestParams.h"

namespace Quillmoor {

/// The one door to the game server. Main thread only.
///
///     NetworkManager::getInstance()->get("pet/upgrade", {{"id", id}}, [](NetworkResponse* reply) { ... });
///
/// Touches are blocked while a request is out. The callback, which may be empty, gets replies of status 0 and 1, after
/// their events have been applied. A transport failure or a code that concerns the whole game ends in the error
/// dialog instead, and the callback is never called.
class NetworkManager : public Singleton<NetworkManager> {
public:
    /// On failure `bytes` is the transport's error text.
    using RawFileCallback = std::function<void(bool succeeded, const std::string& bytes)>;

    /// For a caller that applies the reply's events itself, or not at all.
    static constexpr bool kKeepEvents = true;
    static constexpr const char* kOverlayName = "Netowrk_Overlay_Layer_Name";

    /// `path` is relative to the current server, or a full address. The login parameters are added.
    void get(const std::string& path, RequestParams params, ResponseCallback callback = {}, bool keepEvents = false);
    /// The same on the wire as `get`: every request is a POST.
    void post(const std::string& path, RequestParams params, ResponseCallback callback = {});
    /// Adds only "uid".
    void getWithoutDefaultParams(const std::string& path, RequestParams params, ResponseCallback callback);

    /// A plain GET of a full address, which blocks no touches and shows no dialog.
    void getRawFile(const std::string& url, RawFileCallback callback);

    /// Forgets every pending request and shows the blocking error dialog; an empty text gives the general one.
    /// Does nothing while the native map is in front.
    void handleError(const std::string& text, bool logoutOnConfirm);
    void showWait();
    void resetRequestTime();
    /// Lets touches through again and closes the wait indicator.
    void clearOverlay();

    /// These two are only recorded: scripts call them, and nothing depends on them.
    void ignoreUrlTimeCheck(const std::string& path) { ignoredTimeCheckUrls_.insert(path); }
    void ignoreError(const std::string& path) { ignoredErrorUrls_.insert(path); }

private:
    friend Singleton;

    enum class WaitState { Nothing, Indicator, ErrorDialog };

    void init();
    void send(const std::string& path, RequestParams params, ResponseCallback callback, bool keepEvents);
    void getByHttp(const std::string& path, const RequestParams& params, ResponseCallback callback, bool keepEvents);
    void getBySocket(const std::string& path, RequestParams params, ResponseCallback callback, bool keepEvents);
    void beginWaiting();
    void checkWait();

    /// The processor time at which the latest request left, while one is out.
    std::optional<std::chrono::microseconds> requestTime_;
    WaitState waitState_ = WaitState::Nothing;
    std::set<std::string> ignoredTimeCheckUrls_;
    std::set<std::string> ignoredErrorUrls_;
    /// The socket's paths that the server answers there. It answers none so far.
    std::set<std::string> socketUrls_;
};

}  // namespace Quillmoor
