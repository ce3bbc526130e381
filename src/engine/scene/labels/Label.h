#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace Tavin {

/// A node that shows a UTF-8 text and takes its size. Anchored at its centre.
class Label : public Node {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text) { change(text_, std::move(text)); }

protected:
    Label() { Node::setAnchorPoint({0.5F, 0.5F}); }

    /// Arranges the text and sets the content size.
    virtual void layOut() = 0;

    template <class T>
    void change(T& setting, T value) {
        if (setting == value) return;
        setting = std::move(value);
        layOut();
    }

private:
    std::string text_;
};

}  // namespace Tavin
