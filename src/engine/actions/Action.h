#pragma once

#include <optional>

#include "engine/base/Object.h"

namespace Tavin {

class Node;

/// Something that a node does over time. An action can run again, but on one node at a time.
class Action : public Object {
public:
    static constexpr int kNoTag = -1;

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    /// Seconds; 0 for an instant action and infinity for an endless one.
    virtual double duration() const = 0;

    /// Begins afresh. Whoever steps the action keeps the target alive.
    virtual void start(Node* target) = 0;

    /// Lets time pass. Once the action has ended, answers the seconds that it did not use.
    virtual std::optional<double> step(double seconds) = 0;

private:
    int tag_ = kNoTag;
};

}  // namespace Tavin
