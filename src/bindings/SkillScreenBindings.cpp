#include "bindings/Areas.h"
#include "engine/widgets/Button.h"
#include "game/pets/PetModel.h"
#include "game/skills/SkillChipModel.h"
#include "game/skills/SkillModel.h"
#include "screens/skills/SkillFrameworkPanel.h"
#include "screens/skills/SkillHeChengPanel.h"
#include "screens/skills/SkillLieBiaoPanel.h"
#include "screens/skills/SkillScene.h"
#include "screens/skills/SkillShengJiPanel.h"
#include "screens/skills/SkillZhuJueJiNengPanel.h"

namespace Quillmoor {

void bindSkillScreens(Module& qm) {
    using Panel = SkillFrameworkPanel;
    qm.add<Panel, UINode>("SkillFrameworkPanel")
        .method("tab", &Panel::tab)
        .creatable<int>()
        .method("init", overload<int>(&Panel::init))
        .method("initComponents", &Panel::initComponents)
        .method("updateWithPet", &Panel::updateWithPet)
        .method("initPanelJiNengLieBiao", &Panel::initPanelJiNengLieBiao)
        .method("initPanelShengJi", &Panel::initPanelShengJi)
        .method("initPanelHeCheng", &Panel::initPanelHeCheng)
        .method("initPanelZhuJueJiNeng", &Panel::initPanelZhuJueJiNeng)
        .method("tabSelected", &Panel::tabSelected)
        .method("showXueXiTanBan", &Panel::showXueXiTanBan)
        .method("setButtonBright", &Panel::setButtonBright)
        .method("mayShowWarning", &Panel::mayShowWarning)
        .method("showHeChengRedPoint", &Panel::showHeChengRedPoint)
        .method("showMasterSkillRedPoint", &Panel::showMasterSkillRedPoint)
        .method("updateUpgradeRedPoint", &Panel::updateUpgradeRedPoint)
        .method("widgetDiBan", &Panel::widgetDiBan)
        .method("nodeLeft", &Panel::nodeLeft)
        .method("nodeRight", &Panel::nodeRight)
        .method("nodeDialog", &Panel::nodeDialog)
        .method("buttonFanHui", &Panel::buttonFanHui)
        .method("buttonXiangXiXinXi", &Panel::buttonXiangXiXinXi)
        .method("buttonHeCheng", &Panel::buttonHeCheng)
        .method("buttonZhuJueJiNeng", &Panel::buttonZhuJueJiNeng)
        .method("jiNengLieBiaoPanel", &Panel::jiNengLieBiaoPanel)
        .method("shengJiPanel", &Panel::shengJiPanel)
        .method("heChengPanel", &Panel::heChengPanel)
        .method("zhuJueJiNengPanel", &Panel::zhuJueJiNengPanel)
        .property("currentSkill", &Panel::currentSkill, &Panel::set_currentSkill)
        .property("currentPet", &Panel::currentPet, &Panel::set_currentPet)
        .property("currentSkillChip", &Panel::currentSkillChip, &Panel::set_currentSkillChip)
        .method("selectedFaction", &Panel::selectedFaction)
        .property("rootNode", &Panel::rootNode, &Panel::set_rootNode);

    qm.add<SkillScene, BasicNode>("SkillScene")
        .creatable<int>()
        .method("init", overload<int>(&SkillScene::init))
        .method("updateWithPet", &SkillScene::updateWithPet)
        .property("panelFramework", &SkillScene::panelFramework, &SkillScene::set_panelFramework);
}

}  // namespace Quillmoor
