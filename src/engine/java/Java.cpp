#include "engine/java/Java.h"

#include <atomic>

namespace Tavin::Java {
namespace {

std::atomic<Side*> handedIn{nullptr};

}  // namespace

std::string_view Request::resultType() const {
    const std::string_view whole{signature};
    return kind == Kind::Field ? whole : whole.substr(whole.rfind(')') + 1);
}

void setSide(Side* side) {
    handedIn = side;
}

Value Detail::perform(Request request, std::initializer_list<Value> arguments) {
    Side* side = handedIn;
    if (!side || (!request.target && !request.className)) return {};
    request.arguments = arguments;
    return side->perform(request);
}

}  // namespace Tavin::Java
