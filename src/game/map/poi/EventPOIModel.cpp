/*
 * Builds an event place from the scan reply plus the event's table row, found by the place's id.
 * The row's text is a template that gets the place's name, so the base read must come first.
 */
#include "game/map/poi/EventPOIModel.h"

#include "core/tables/DataManager.h"
#include "game/map/tables/EventDataModel.h"
#include "game/player/rewards/RewardList.h"

namespace Quillmoor {

bool EventPOIModel::initWithJson(const Json::Value& value) {
    if (!BasicPOIModel::initWithJson(value)) return false;
    set_modelType(POIModelType::Event);
    rewards_ = RewardList::createWithJson(JsonView{value}["reward"]);
    if (const EventDataModel* event = findRow<EventDataModel>(id())) {
        description_ = describe(event->description(), poiName());
        petHeadImage_ = event->petHeadImage();
    }
    return true;
}

std::string EventPOIModel::describe(const std::string& text, const std::string& placeName) {
    std::string described;
    bool named = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // At the last character this is '\0', so a lone "%" at the end is copied as it is.
        const char next = at + 1 < text.size() ? text[at + 1] : '\0';
        // Pairs are taken from the left: "%%s" gives "%s" and uses no name.
        if (text[at] == '%' && next == '%') {
            described += '%';
            ++at;
        } else if (text[at] == '%' && next == 's' && !named) {
            described += placeName;
            named = true;
            ++at;
        } else {
            described += text[at];
        }
    }
    return described;
}

}  // namespace Quillmoor
