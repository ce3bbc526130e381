#pragma once

#include <functional>

#include "server/Messages.h"

namespace Sandbox {

class Call;
struct World;

struct Push {
    /// Empty for everybody.
    std::string uid;
    int code = 0;
    Json::Value data;
};

/// What a request leads to.
struct Outcome {
    Reply reply;
    std::vector<Push> pushes;
};

/// The table of handlers by path.
class Routes {
public:
    using Handler = std::function<void(Call&)>;

    /// For a player with a good token. Throws when the path has a handler already.
    void add(const std::string& path, Handler handler);
    /// For anybody.
    void addOpen(const std::string& path, Handler handler);

    /// Never throws: whatever goes wrong is a refusal that says why.
    Outcome answer(const Request& request, World& world) const;

    std::vector<std::string> paths() const;

private:
    std::map<std::string, Handler> handlers_;
};

}  // namespace Sandbox
