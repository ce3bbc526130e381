#pragma once

#include "core/ui/UIWidget.h"

namespace Quillmoor {

/// The base of the icon tiles of items, pets, skills and equipment.
class BasicTuBiaoNode : public Creatable<BasicTuBiaoNode, UIWidget> {
public:
    virtual void setCountVisible(bool /*visible*/) {}
    /// Leaves only the icon and its frame.
    virtual void setPureMode() {}
};

}  // namespace Quillmoor
