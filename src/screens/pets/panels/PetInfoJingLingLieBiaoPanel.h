#pragma once

#include "core/ui/UIWidget.h"

namespace Tavin {
class Button;
class ListView;
}  // namespace Tavin

namespace Quillmoor {

/// The pet screen's left column (LieBiao, list): a list of pets or of pet fragments, and the handbook button.
class PetInfoJingLingLieBiaoPanel : public Creatable<PetInfoJingLingLieBiaoPanel, UIWidget> {
public:
    void initComponents() override;

    Button* buttonTuJian() const;
    ListView* listviewJingLingLieBiao() const;
    void set_listviewJingLingLieBiao(ListView* list);
};

}  // namespace Quillmoor
