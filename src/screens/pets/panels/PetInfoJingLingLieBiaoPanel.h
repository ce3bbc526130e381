#pragma once

#include "core/ui/UIWidget.h"

namespace Tavin {
class Button;
class ListView;
}  // namespace Tavin

namespace Quillmoor {

class LoadingTask;

/// The pet screen's left column (LieBiao, list): a list of pets or of pet fragments, and the handbook button.
class PetInfoJingLingLieBiaoPanel : public Creatable<PetInfoJingLingLieBiaoPanel, UIWidget> {
public:
    /// The script of the handbook, which shows the pet screen again when it closes.
    static constexpr const char* kHandbookScript = "gui/ui/handbook/Handbook";

    void initComponents() override;

    Button* buttonTuJian() const { return buttonTuJian_; }
    ListView* listviewJingLingLieBiao() const { return listviewJingLingLieBiao_; }
    void set_listviewJingLingLieBiao(ListView* list) { listviewJingLingLieBiao_ = list; }

private:
    void fitNarrowScreen();
    void onTuJianTouched(TouchPhase phase);
    /// A small loading run: the player's species first, when they are not known yet, then the handbook.
    static void openHandbook();
    static void loadRaceHistory(LoadingTask* step);
    static void showHandbook(LoadingTask* step);

    Retained<Button> buttonTuJian_;
    Retained<ListView> listviewJingLingLieBiao_;
};

}  // namespace Quillmoor
