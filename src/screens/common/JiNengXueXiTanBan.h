#pragma once

#include "core/notifications/ObserverManager.h"
#include "core/ui/UIWidget.h"

namespace Tavin {
class Button;
class ImageView;
}  // namespace Tavin

namespace Quillmoor {

class GridListView;
class PetModel;
class SkillBookModel;

/// The pop-up in which a pet learns a skill from one of the books in the bag.
class JiNengXueXiTanBan : public Creatable<JiNengXueXiTanBan, UIWidget>, public ObserverListener {
public:
    /// Posted with the slot as its text.
    static constexpr const char* kSkillLearned = "NewSkillLearned";

    bool init() override;
    void initComponents() override;

    Button* buttonGuanBi() const { return buttonGuanBi_; }
    void set_buttonGuanBi(Button* buttonGuanBi);
    GridListView* gridViewLieBiao() const { return gridViewLieBiao_; }
    void set_gridViewLieBiao(GridListView* gridViewLieBiao);
    ImageView* imageBackGound() const { return imageBackGound_; }
    PetModel* pet() const { return pet_; }
    void set_pet(PetModel* pet);

    /// Lists the books that the pet can learn into that slot, 1 to 4; a long list fills over several frames.
    void updateViewWithData(std::string factionId, PetModel* pet, int slot);
    void popPlaneEffect(Node* image, float scale);

private:
    void close();
    /// Adds the rows of those books, the last included.
    void LoadItem(int first, int last);
    void frameLoadItem();
    void addRow(SkillBookModel* book);
    void guideToFirstRow(Node* button);
    void learn(const std::string& bookId);

    std::string factionId_;
    int slot_ = 0;
    RetainedVector<SkillBookModel> books_;
    int nextBook_ = 0;

    Retained<Button> buttonGuanBi_;
    Retained<GridListView> gridViewLieBiao_;
    Retained<ImageView> imageBackGound_;
    Retained<PetModel> pet_;
};

}  // namespace Quillmoor
