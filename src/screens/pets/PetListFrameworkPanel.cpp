/*
 * Swaps three pictures when one of six species buttons is tapped. The tap handler set in
 * initPanelTuJian carries the button's index to showSpecies, which uses it as the row of the
 * picture table. showSpecies writes through the image members without a check, so initPanelTuJian
 * must have bound them first. Closing goes through the running scene instead of the panel's own
 * members.
 */
#include "screens/pets/PetListFrameworkPanel.h"

#include <array>

#include "core/tables/Resources.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"

namespace Quillmoor {
namespace {

constexpr const char* kLayout = "JingLing_TuJian.json";
constexpr const char* kHolder = "Widget_TuJian";
constexpr const char* kSpeciesButtonPrefix = "Button_JingLing";

/// What a species button shows, all of them other pictures.
struct SpeciesPictures {
    const char* background;
    const char* ball;
    const char* introduction;
};

// Two backgrounds are shared: pink by the first and fourth species, orange by the third and sixth.
constexpr std::array<SpeciesPictures, PetListFrameworkPanel::kSpecies> kSpeciesPictures{{
    {"pet/粉色底图.png", "pet/万花螳螂球.png", "pet/万花螳螂介绍.png"},
    {"pet/蓝色底图.png", "pet/利牙贝球.png", "pet/利牙贝介绍.png"},
    {"pet/橙色底图.png", "pet/星斑豹球.png", "pet/星斑豹介绍.png"},
    {"pet/粉色底图.png", "pet/勾玉蝎球.png", "pet/勾玉蝎介绍.png"},
    {"pet/绿色底图.png", "pet/窝头鹿球.png", "pet/窝头鹿介绍.png"},
    {"pet/橙色底图.png", "pet/星辉翼龙球.png", "pet/星辉翼龙介绍.png"},
}};

}  // namespace

bool PetListFrameworkPanel::init() {
    return initWithJson(findResource(ResourceKind::Layout, kLayout));
}

void PetListFrameworkPanel::initComponents() {
    initPanelTuJian(false);
}

void PetListFrameworkPanel::initPanelTuJian(bool recreate) {
    if (panelTuJian_ && !recreate) return;
    panelTuJian_ = getChildWidgetByName(kHolder);
    if (!panelTuJian_) panelTuJian_ = UIWidget::create();
    Node* tree = panelTuJian_->root();
    buttonGuanBi_ = requireChild<Button>(tree, "Button_GuanBi");
    imageJingLingQiu_ = requireChild<ImageView>(tree, "Image_JingLingQiu");
    imageJingLingShuoMing_ = requireChild<ImageView>(tree, "Image_JingLingShuoMing");
    imageBeiJing_ = requireChild<ImageView>(tree, "Image_BeiJing");

    for (int index = 0; index < kSpecies; ++index) {
        // The names run from Button_JingLing0 to Button_JingLing5, so a button's number is also
        // its row in kSpeciesPictures.
        auto* button = requireChild<Button>(tree, kSpeciesButtonPrefix + std::to_string(index));
        // The weak reference keeps the handler from owning the panel; a tap that comes after the
        // panel is gone does nothing.
        button->onTap([panel = Weak{this}, index] {
            if (panel) panel->showSpecies(index);
        });
    }
    buttonGuanBi_->onTap([] { close(); });
}

void PetListFrameworkPanel::showSpecies(int index) {
    // Index 2 gives the orange background with the ball and introduction of 星斑豹; an index outside
    // 0 to 5 makes at() throw.
    const SpeciesPictures& pictures = kSpeciesPictures.at(index);
    imageBeiJing_->setPicture(findResource(ResourceKind::OtherPicture, pictures.background));
    imageJingLingQiu_->setPicture(findResource(ResourceKind::OtherPicture, pictures.ball));
    imageJingLingShuoMing_->setPicture(findResource(ResourceKind::OtherPicture, pictures.introduction));
}

// Static, so the close handler needs no panel. Without a running scene, or without a child of that
// name, nothing happens.
void PetListFrameworkPanel::close() {
    Node* scene = Stage::getInstance()->runningScene();
    if (Node* host = scene ? scene->getChildByName(kHostName) : nullptr) host->removeFromParent();
}

}  // namespace Quillmoor
