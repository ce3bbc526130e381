#include "bindings/Areas.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "screens/pets/PetListFrameworkPanel.h"
#include "screens/pets/PetListScene.h"

namespace Quillmoor {

void bindPetScreens(Module& qm) {
    qm.add<PetListFrameworkPanel, UINode>("PetListFrameworkPanel")
        .creatable()
        .method("init", &PetListFrameworkPanel::init)
        .method("initPanelTuJian", &PetListFrameworkPanel::initPanelTuJian)
        .method("panelTuJian", &PetListFrameworkPanel::panelTuJian)
        .method("buttonGuanBi", &PetListFrameworkPanel::buttonGuanBi)
        .method("imageJingLingQiu", &PetListFrameworkPanel::imageJingLingQiu)
        .method("imageJingLingShuoMing", &PetListFrameworkPanel::imageJingLingShuoMing)
        .method("imageBeiJing", &PetListFrameworkPanel::imageBeiJing)
        .method("buttonsOfJingLing", &PetListFrameworkPanel::buttonsOfJingLing);

    qm.add<PetListScene, BasicNode>("PetListScene")
        .creatable()
        .method("init", &PetListScene::init)
        .property("panelFramework", &PetListScene::panelFramework, &PetListScene::set_panelFramework);
}

}  // namespace Quillmoor
