/*
 * Holds the first activity handed over, behind a mutex, and separately lets the Java class answer
 * with its own.
 */
#include "engine/java/Activity.h"

#include <mutex>

#include "engine/base/Singleton.h"

namespace Tavin::Java {
namespace {

struct Kept : Singleton<Kept> {
    std::mutex mutex;
    Ref activity;
};

}  // namespace

void keepActivity(Ref handedOver) {
    Kept* kept = Kept::getInstance();
    const std::lock_guard lock{kept->mutex};
    // A later activity is dropped, so callers keep getting the same one. A null one leaves the
    // place open.
    if (!kept->activity) kept->activity = std::move(handedOver);
}

Ref activity() {
    Kept* kept = Kept::getInstance();
    const std::lock_guard lock{kept->mutex};
    return kept->activity;
}

Ref staticActivity() {
    return Class{"cn/orvelle/app/TavinActivity"}.call<Ref>("getActivity", "()Lcn/orvelle/app/TavinActivity;");
}

}  // namespace Tavin::Java
