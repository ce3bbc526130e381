#include "screens/equipment/EquipmentInfoUIHelper.h"

namespace Quillmoor {
namespace {

using ViewInfo = EquipmentInfoUIHelper::ViewInfo;

/// By view number, from 1.
constexpr ViewInfo kViewInfo[EquipmentInfoUIHelper::kViews] = {
    {"601", "gui.ui.equipment.XiangQing", "[model]EquipmentInfo", "infoEquipment"},
    {"602", "gui.ui.equipment.QiangHua", "[model]EquipmentUpgrade", "upgradeEquipment"},
    {"603", "gui.ui.equipment.JinJie", "[model]EquipmentAdvance", "advanceEquipment"},
    // Refining is feature 606, although jump 604 opens it.
    {"606", "gui.ui.equipment.XiLianNew", "[model]EquipmentXiLian", "XiLianEquipment"},
    {"604", "gui.ui.equipment.GaiZao", "[model]EquipmentGaiZao", "gaiZaoEquipment"},
    {"605", "gui.ui.equipment.Composite", "[model]EquipmentHeCheng", "HeChengEquipment"},
};

}  // namespace

const ViewInfo* EquipmentInfoUIHelper::viewInfo(int view) {
    if (view < Information || view > Compose) return nullptr;
    return &kViewInfo[view - Information];
}

EquipmentInfoUIHelper* EquipmentInfoUIHelper::getInstance() {
    static const Retained<EquipmentInfoUIHelper> instance{EquipmentInfoUIHelper::create()};
    return instance.get();
}

}  // namespace Quillmoor
