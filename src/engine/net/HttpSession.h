#pragma once

#include <memory>

#include "engine/net/HttpMessage.h"

namespace Tavin {

/// Blocking HTTP exchanges for one thread, over connections that are kept between them.
class HttpSession {
public:
    HttpSession();

    HttpResponse exchange(const HttpRequest& request, const HttpTimeouts& timeouts);

private:
    std::unique_ptr<void, void (*)(void*)> curl_;
};

}  // namespace Tavin
