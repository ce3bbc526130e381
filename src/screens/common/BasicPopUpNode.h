#pragma once

#include "core/nodes/BasicNode.h"

namespace Quillmoor {

/// The base of pop-ups: it darkens the screen behind its content.
class BasicPopUpNode : public Creatable<BasicPopUpNode, BasicNode> {
public:
    bool init() override;
};

}  // namespace Quillmoor
