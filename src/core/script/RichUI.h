#pragma once

#include "core/Engine.h"
#include "engine/scene/Node.h"

namespace Tavin {
class RichText;
}

namespace Quillmoor {

/// A text of fixed width with the game's markup, such as "[c:9# (+5)]", which a script reads.
class RichUI : public Creatable<RichUI, Node> {
public:
    using Node::init;
    /// Fails when the script gives no rich text.
    bool init(int width);

    void addFormatedText(const std::string& text, const std::string& fontPath, int fontSize);
    void addBlank(int width, int height);
    /// Lays the text out and takes its size.
    void adjustToRealHeight();

    RichText* richText() const { return richText_; }

private:
    Retained<RichText> richText_;
};

}  // namespace Quillmoor
