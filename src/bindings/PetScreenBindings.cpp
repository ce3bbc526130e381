/*
 * Registers the pet list and pet info screens, with their scenes and one further panel, for use
 * from scripts. bindPetScreens calls three helpers in turn on the same Module. Each screen comes
 * in two parts: a framework panel registered with UINode, and a scene registered with BasicNode
 * that exposes its panel through the panelFramework property. All five classes are creatable; the
 * info screen's panel and scene take an int and a string, the others take nothing.
 */
#include "bindings/Areas.h"
#include "engine/scene/ClipNode.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "game/pets/PetModel.h"
#include "game/player/UserModel.h"
#include "game/player/items/ItemModel.h"
#include "screens/common/tiles/JingLingTouXiangPanel.h"
#include "screens/pets/PetListFrameworkPanel.h"
#include "screens/pets/PetListScene.h"
#include "screens/pets/info/PetInfoFrameworkPanel.h"
#include "screens/pets/info/PetInfoScene.h"
#include "screens/pets/panels/PetInfoDiBanPanel.h"
#include "screens/pets/panels/PetInfoJingLingLieBiaoPanel.h"
#include "screens/pets/views/JingLingDongHuaPanel.h"
#include "screens/pets/views/JingLingHeChengPanel.h"
#include "screens/pets/views/JingLingJinHuaPanel.h"
#include "screens/pets/views/JingLingJinJiePanel.h"
#include "screens/pets/views/JingLingShengJiPanel.h"
#include "screens/pets/views/JingLingXinXiPanel.h"

namespace Quillmoor {
namespace {

void bindHandbook(Module& qm) {
    // The buttons and images are bound as methods without setters, so a script can fetch one but
    // not swap it through this class. panelTuJian and initPanelTuJian form the same pairing of
    // getter and init call that the info screen uses for its panels.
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

    // panelFramework is a writable pair, so a script can assign another panel to the scene as well
    // as read the current one.
    qm.add<PetListScene, BasicNode>("PetListScene")
        .creatable()
        .method("init", &PetListScene::init)
        .property("panelFramework", &PetListScene::panelFramework, &PetListScene::set_panelFramework);
}

// Each panel getter has a matching init entry, for example panelDiBan with initPanelDiBan and
// panelJingLingDongHua with initPanelJingLingDongHua, so a new panel needs both to keep the
// pattern. nodeChongWu and nodeMianBan have a getter alone. Only currentPet, currentChip,
// listviewJingLingSuiPianLieBiao and rootNode can be assigned; the panels have no setter here.
void bindPetInfoScreen(Module& qm) {
    using Panel = PetInfoFrameworkPanel;
    // creatable and the init overload list the same two parameters, an int and a const
    // std::string&, so change them together. setPetIconHighlight is registered twice under one
    // script name, once for an int and once for a string with a bool, and overload<> selects each
    // because the bare address of an overloaded member is ambiguous. Scripts look members up by
    // these exact strings, so keep spellings such as removeCurrentPetChipFormListView as they
    // stand.
    qm.add<Panel, UINode>("PetInfoFrameworkPanel")
        .creatable<int, const std::string&>()
        .method("init", overload<int, const std::string&>(&Panel::init))
        .method("updateWithPet", &Panel::updateWithPet)
        .method("updateSingleIconInLieBiao", &Panel::updateSingleIconInLieBiao)
        .method("removeCurrentPetChipFormListView", &Panel::removeCurrentPetChipFormListView)
        .method("updateSuiPianTuBiaoPanel", &Panel::updateSuiPianTuBiaoPanel)
        .method("removeGuideNode", &Panel::removeGuideNode)
        .method("panelDiBan", &Panel::panelDiBan)
        .method("nodeChongWu", &Panel::nodeChongWu)
        .method("nodeMianBan", &Panel::nodeMianBan)
        .method("panelJingLingXinXi", &Panel::panelJingLingXinXi)
        .method("panelJingLingDongHua", &Panel::panelJingLingDongHua)
        .method("panelJingLingShengJi", &Panel::panelJingLingShengJi)
        .method("panelJingLingJinJie", &Panel::panelJingLingJinJie)
        .method("panelJingLingJinHua", &Panel::panelJingLingJinHua)
        .method("panelJingLingHeCheng", &Panel::panelJingLingHeCheng)
        .method("panelJingLingLieBiaoForHeCheng", &Panel::panelJingLingLieBiaoForHeCheng)
        .method("panelJingLingLieBiao", &Panel::panelJingLingLieBiao)
        .property("currentPet", &Panel::currentPet, &Panel::set_currentPet)
        .property("currentChip", &Panel::currentChip, &Panel::set_currentChip)
        .property("listviewJingLingSuiPianLieBiao", &Panel::listviewJingLingSuiPianLieBiao,
                  &Panel::set_listviewJingLingSuiPianLieBiao)
        .property("rootNode", &Panel::rootNode, &Panel::set_rootNode)
        .method("loadPetSuiPianCurrentNum", &Panel::loadPetSuiPianCurrentNum)
        .method("loadPetSuiPianNum", &Panel::loadPetSuiPianNum)
        .method("loadPetCurrentNum", &Panel::loadPetCurrentNum)
        .method("loadPetNum", &Panel::loadPetNum)
        .method("reBornLockNum", &Panel::reBornLockNum)
        .method("changeView", &Panel::changeView)
        .method("changePet", &Panel::changePet)
        .method("changeChip", &Panel::changeChip)
        .method("initPanelDiBan", &Panel::initPanelDiBan)
        .method("initPanelJingLingXinXi", &Panel::initPanelJingLingXinXi)
        .method("initPanelJingLingShengJi", &Panel::initPanelJingLingShengJi)
        .method("initPanelJingLingJinJie", &Panel::initPanelJingLingJinJie)
        .method("initPanelJingLingJinHua", &Panel::initPanelJingLingJinHua)
        .method("initPanelJingLingHeCheng", &Panel::initPanelJingLingHeCheng)
        .method("initPanelJingLingDongHua", &Panel::initPanelJingLingDongHua)
        .method("initPanelJingLingLieBiao", &Panel::initPanelJingLingLieBiao)
        .method("initPanelJingLingLieBiaoForHeCheng", &Panel::initPanelJingLingLieBiaoForHeCheng)
        .method("forceReloadPetList", &Panel::forceReloadPetList)
        .method("updatePetAtPetList", &Panel::updatePetAtPetList)
        .method("removePetFromListView", &Panel::removePetFromListView)
        .method("updateAllPetIconRedPoint", &Panel::updateAllPetIconRedPoint)
        .method("createJingLingTouXiangPanel", &Panel::createJingLingTouXiangPanel)
        .method("updateCurSelectedTouXiang", &Panel::updateCurSelectedTouXiang)
        .method("updateSuiPianLieBiao", &Panel::updateSuiPianLieBiao)
        .method("setSuiPianIconHighlight", &Panel::setSuiPianIconHighlight)
        .method("setButtonBright", &Panel::setButtonBright)
        .method("mayShowWarning", &Panel::mayShowWarning)
        .method("upgrade", &Panel::upgrade)
        .method("quickUpgrade", &Panel::quickUpgrade)
        .method("petUpgradeSuccess", &Panel::petUpgradeSuccess)
        .method("initUpgradeEffect", &Panel::initUpgradeEffect)
        .method("doShengXing", &Panel::doShengXing)
        .method("petAdvanceSuccess", &Panel::petAdvanceSuccess)
        .method("initAdvanceEffect", &Panel::initAdvanceEffect)
        .method("petList", &Panel::petList)
        .method("animateReplaceInfoPanel", &Panel::animateReplaceInfoPanel, nullptr)
        .method("updateJingLingLieBiao",
                [](Panel& panel, bool reload, std::optional<int> index) {
                    // Tests whether an index is present, not whether it is nonzero. A call with
                    // true and 0 reaches updateJingLingLieBiao(true, 0), while true with an empty
                    // index reaches updateJingLingLieBiao(true). The dereference must stay inside
                    // the first branch, because reading an empty optional is undefined. A lambda
                    // is used since one member pointer has a fixed parameter count and can't offer
                    // both calls.
                    index ? panel.updateJingLingLieBiao(reload, *index) : panel.updateJingLingLieBiao(reload);
                })
        .method("setPetIconHighlight", overload<int>(&Panel::setPetIconHighlight))
        .method("setPetIconHighlight", overload<const std::string&, bool>(&Panel::setPetIconHighlight));

    // Has the same creation arguments as PetInfoFrameworkPanel, and its own updateWithPet beside
    // the panel's. The two are separate C++ members, so a signature change in one doesn't carry
    // over to the other's entry.
    qm.add<PetInfoScene, BasicNode>("PetInfoScene")
        .creatable<int, const std::string&>()
        .method("init", overload<int, const std::string&>(&PetInfoScene::init))
        .method("updateWithPet", &PetInfoScene::updateWithPet)
        .property("panelFramework", &PetInfoScene::panelFramework, &PetInfoScene::set_panelFramework);
}

void bindPetScreenPanels(Module& qm) {
    // Registered with UIWidget, unlike the framework panels, which use UINode. Everything on it is
    // a method, so its buttons and images can be fetched but not replaced from here. The JinHua
    // and HeCheng red points each have a visibility setter and an image getter, as with
    // setJinHuaRedPointVisible and imageJinHuaRedPoint.
    qm.add<PetInfoDiBanPanel, UIWidget>("PetInfoDiBanPanel")
        .creatable()
        .method("init", &PetInfoDiBanPanel::init)
        .method("updateWithData", &PetInfoDiBanPanel::updateWithData)
        .method("updateDiBanRedPoint", &PetInfoDiBanPanel::updateDiBanRedPoint)
        .method("setJinHuaRedPointVisible", &PetInfoDiBanPanel::setJinHuaRedPointVisible)
        .method("setHeChengRedPointVisible", &PetInfoDiBanPanel::setHeChengRedPointVisible)
        .method("buttonXiangXiXinXi", &PetInfoDiBanPanel::buttonXiangXiXinXi)
        .method("buttonJinJie", &PetInfoDiBanPanel::buttonJinJie)
        .method("buttonJinHua", &PetInfoDiBanPanel::buttonJinHua)
        .method("buttonShengJi", &PetInfoDiBanPanel::buttonShengJi)
        .method("buttonHeCheng", &PetInfoDiBanPanel::buttonHeCheng)
        .method("buttonFanHui", &PetInfoDiBanPanel::buttonFanHui)
        .method("nodeMianBan", &PetInfoDiBanPanel::nodeMianBan)
        .method("imageDiZuo", &PetInfoDiBanPanel::imageDiZuo)
        .method("imageDiZuoJinHuaLeft", &PetInfoDiBanPanel::imageDiZuoJinHuaLeft)
        .method("imageDiZuoJinHuaRight", &PetInfoDiBanPanel::imageDiZuoJinHuaRight)
        .method("imageJinHuaRedPoint", &PetInfoDiBanPanel::imageJinHuaRedPoint)
        .method("imageHeChengRedPoint", &PetInfoDiBanPanel::imageHeChengRedPoint);
}

}  // namespace

// The helpers above have internal linkage, so this is the way in from other code; a new helper has
// no effect until it is called here.
void bindPetScreens(Module& qm) {
    bindHandbook(qm);
    bindPetInfoScreen(qm);
    bindPetScreenPanels(qm);
}

}  // namespace Quillmoor
