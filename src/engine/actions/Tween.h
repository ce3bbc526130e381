#pragma once

#include "engine/actions/Action.h"

namespace Tavin {

/// An action of a fixed length whose effect is a function of its progress.
class Tween : public Action {
public:
    explicit Tween(double seconds) : duration_(seconds > 0 ? seconds : 0) {}

    double duration() const final { return duration_; }
    void start(Node* target) final;
    std::optional<double> step(double seconds) final;

    /// 0 is the start and 1 the end; an ease may go beyond either.
    virtual void apply(double progress) = 0;

protected:
    Node* target() const { return target_; }
    /// Notes what the target is like at the start.
    virtual void begin() {}

private:
    double duration_;
    double elapsed_ = 0;
    Node* target_ = nullptr;
};

}  // namespace Tavin
