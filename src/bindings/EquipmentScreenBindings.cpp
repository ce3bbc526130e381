/*
 * Registers the equipment screen's C++ classes on the binding module it is given, so that their
 * members can be reached by string name. One function makes four independent registration chains,
 * for the framework panel, the bar, the list and the scene, and each chain names the C++ class,
 * its base and its public name. Only types, names and member pointers are handed over, and no
 * state is kept between the chains. No screen is built here: the registered members run later,
 * when a caller uses their names.
 */
#include "bindings/Areas.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "game/equipment/EquipmentModel.h"
#include "game/pets/PetModel.h"
#include "screens/common/PetSprite.h"
#include "screens/common/tiles/JingLingTouXiangPanel.h"
#include "screens/equipment/EquipmentDiBanPanel.h"
#include "screens/equipment/EquipmentFrameworkPanel.h"
#include "screens/equipment/EquipmentScene.h"
#include "screens/equipment/ZhuangBeiGengHuanPanel.h"
#include "screens/equipment/ZhuangBeiLieBiaoPanel.h"

namespace Quillmoor {

// The compiler does not tie the quoted names to the members. Renaming a C++ member breaks the
// build here until the pointer is updated, but changing a string still compiles and shows up only
// when a caller looks for the old name. The aliases Panel, Bar and List just shorten the member
// pointers.
void bindEquipmentScreens(Module& qm) {
    using Panel = EquipmentFrameworkPanel;
    // overload<int> picks the init that takes a single int, the same argument list given to
    // creatable, so a change to that signature has to be made in both places. The other members
    // are passed as plain addresses, which works only while each name is unambiguous: a second
    // changeView, for example, would stop &Panel::changeView from compiling. currentEquipment can
    // be assigned, whereas currentPosition and currentView have no setter beside them.
    qm.add<Panel, UINode>("EquipmentFrameworkPanel")
        .creatable<int>()
        .method("init", overload<int>(&Panel::init))
        .method("initComponents", &Panel::initComponents)
        .method("changeView", &Panel::changeView)
        .method("changeEquipment", &Panel::changeEquipment, nullptr)
        .method("changePosition", &Panel::changePosition)
        .method("openChangeEquipmentView", &Panel::openChangeEquipmentView, nullptr)
        .method("levelLockCheck", &Panel::levelLockCheck)
        .method("setButtonBright", &Panel::setButtonBright)
        .method("initialView", &Panel::initialView)
        .method("currentView", &Panel::currentView)
        .property("currentEquipment", &Panel::currentEquipment, &Panel::set_currentEquipment)
        .method("currentPosition", &Panel::currentPosition)
        .method("gestureStartPoint", &Panel::gestureStartPoint)
        .method("gestureEndPoint", &Panel::gestureEndPoint)
        .method("isButtonTouch", &Panel::isButtonTouch)
        .method("panelZhuangBeiLieBiao", &Panel::panelZhuangBeiLieBiao)
        .method("panelDiBan", &Panel::panelDiBan)
        .method("panelGengHuan", &Panel::panelGengHuan)
        .method("panelXiangXiXinXi", &Panel::panelXiangXiXinXi)
        .method("panelQiangHua", &Panel::panelQiangHua)
        .method("panelXiLian", &Panel::panelXiLian)
        .method("panelJinJie", &Panel::panelJinJie)
        .method("nodeMianBan", &Panel::nodeMianBan)
        .method("nodeSprite", &Panel::nodeSprite)
        .method("popupLayer", &Panel::popupLayer)
        .method("petSprite", &Panel::petSprite)
        .method("fightingPowerShown", &Panel::fightingPowerShown);

    using Bar = EquipmentDiBanPanel;
    // There is no creatable call, unlike in the panel above and the list below, so this chain
    // gives callers no way to construct the bar. The buttons and labels are getter and setter
    // pairs: assigning buttonQiangHua, for example, calls set_buttonQiangHua.
    qm.add<Bar, UIWidget>("EquipmentDiBanPanel")
        .method("updateView", &Bar::updateView)
        .method("updateWithPet", &Bar::updateWithPet)
        .method("updateQiangHuaRedPoint", &Bar::updateQiangHuaRedPoint)
        .method("updateJinJieRedPoint", &Bar::updateJinJieRedPoint)
        .method("updateHeChengRedPoint", &Bar::updateHeChengRedPoint)
        .method("buttonOf", &Bar::buttonOf)
        .property("buttonXiangXiXinXi", &Bar::buttonXiangXiXinXi, &Bar::set_buttonXiangXiXinXi)
        .property("buttonQiangHua", &Bar::buttonQiangHua, &Bar::set_buttonQiangHua)
        .property("buttonJinJie", &Bar::buttonJinJie, &Bar::set_buttonJinJie)
        .property("buttonXiLian", &Bar::buttonXiLian, &Bar::set_buttonXiLian)
        .property("buttonGaiZao", &Bar::buttonGaiZao, &Bar::set_buttonGaiZao)
        .property("buttonHeCheng", &Bar::buttonHeCheng, &Bar::set_buttonHeCheng)
        .property("buttonFanHui", &Bar::buttonFanHui, &Bar::set_buttonFanHui)
        .property("labelZuanShi", &Bar::labelZuanShi, &Bar::set_labelZuanShi)
        .property("labelJinBi", &Bar::labelJinBi, &Bar::set_labelJinBi);

    using List = ZhuangBeiLieBiaoPanel;
    // creatable names no argument types, so a list is created without a pet or position; these are
    // supplied afterwards through members such as updateWithPosition and currentPet. Only
    // currentPet and currentEquipment accept assignment. Members such as labelZhanDouLi and
    // panelSprite are methods without a setter.
    qm.add<List, UIWidget>("ZhuangBeiLieBiaoPanel")
        .creatable()
        .method("initComponents", &List::initComponents)
        .method("setRootNode", &List::setRootNode)
        .method("updateWithPosition", &List::updateWithPosition)
        .method("updateView", &List::updateView)
        .method("updateViewWithEquipment", &List::updateViewWithEquipment, nullptr)
        .method("refreshEquipmentButton", &List::refreshEquipmentButton)
        .method("updatePetRedPoint", &List::updatePetRedPoint)
        .method("updateAllPetRedPoint", &List::updateAllPetRedPoint)
        .method("updateEquipmentRedPoint", &List::updateEquipmentRedPoint, nullptr)
        .method("updateAllEquipmentRedPoint", &List::updateAllEquipmentRedPoint)
        .method("showPetRedPoint", &List::showPetRedPoint)
        .method("showEquipmentRedPoint", &List::showEquipmentRedPoint)
        .method("clearEquipmentRedPoint", &List::clearEquipmentRedPoint)
        .method("setPetIconHighLight", &List::setPetIconHighLight)
        .method("equipmentButtons", &List::equipmentButtons)
        .method("changeButtons", &List::changeButtons)
        .property("currentPet", &List::currentPet, &List::set_currentPet)
        .property("currentEquipment", &List::currentEquipment, &List::set_currentEquipment)
        .method("rootNode", &List::rootNode)
        .method("position", &List::position)
        .method("equipments", &List::equipments)
        .method("weiZhiButtons", &List::weiZhiButtons)
        .method("petTiles", &List::petTiles)
        .method("labelJingLingMingZi", &List::labelJingLingMingZi)
        .method("imageJingLingTuBiao", &List::imageJingLingTuBiao)
        .method("fontJingLingDengJi", &List::fontJingLingDengJi)
        .method("imageJingLingJieShu", &List::imageJingLingJieShu)
        .method("panelSprite", &List::panelSprite)
        .method("panelJingLingTouXiang", &List::panelJingLingTouXiang)
        .method("panelJingLingXinXi", &List::panelJingLingXinXi)
        .method("imageJingLingXiBie", &List::imageJingLingXiBie)
        .method("imageJingLingWeiZhi", &List::imageJingLingWeiZhi)
        .method("fontLV", &List::fontLV)
        .method("labelZhanDouLi", &List::labelZhanDouLi);

    // The scene does not derive from the framework panel, so panel methods such as changeView are
    // not registered on it; panelFramework is the way from one to the other.
    qm.add<EquipmentScene, BasicNode>("EquipmentScene")
        .creatable<int>()
        .method("init", overload<int>(&EquipmentScene::init))
        .property("panelFramework", &EquipmentScene::panelFramework, &EquipmentScene::set_panelFramework);
}

}  // namespace Quillmoor
