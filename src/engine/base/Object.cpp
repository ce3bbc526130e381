#include "engine/base/Object.h"

#include <atomic>
#include <limits>
#include <vector>

#include "engine/base/Singleton.h"

namespace Tavin {
namespace {

// A dying object's count: high enough that a destructor which briefly holds `this` cannot delete it again.
constexpr int kDyingCount = std::numeric_limits<int>::max() / 2;

std::atomic<std::size_t> liveObjects{0};

struct Pool : Singleton<Pool> {
    std::vector<const Object*> objects;
};

}  // namespace

Object::Object() {
    liveObjects.fetch_add(1, std::memory_order_relaxed);
}

Object::~Object() {
    if (lifeline_) *lifeline_ = false;
    liveObjects.fetch_sub(1, std::memory_order_relaxed);
}

void Object::release() const {
    if (--referenceCount_ > 0) return;
    referenceCount_ = kDyingCount;
    if (lifeline_) *lifeline_ = false;
    delete this;
}

void Object::autorelease() const {
    Pool::getInstance()->objects.push_back(this);
}

std::shared_ptr<const bool> Object::lifeline() const {
    if (!lifeline_) lifeline_ = std::make_shared<bool>(referenceCount_ < kDyingCount);
    return lifeline_;
}

std::size_t Object::liveCount() {
    return liveObjects.load(std::memory_order_relaxed);
}

void FramePool::drain() {
    auto& objects = Pool::getInstance()->objects;
    // By index: a destructor may add to the pool.
    for (std::size_t i = 0; i < objects.size(); ++i) objects[i]->release();  // NOLINT(modernize-loop-convert)
    objects.clear();
}

}  // namespace Tavin
