#pragma once

#include "core/Engine.h"

namespace Tavin {
class TextWidget;
}

namespace Quillmoor {

/// Writes rows of stars into a glyph-atlas label. A row of seven is one special picture instead.
class XingJiUIHelper : public Singleton<XingJiUIHelper> {
public:
    void draw(TextWidget* atlas, int total, int lit) const;
    /// All lit.
    void draw(TextWidget* atlas, int count) const { draw(atlas, count, count); }
};

}  // namespace Quillmoor
