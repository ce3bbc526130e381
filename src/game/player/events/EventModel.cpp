/*
 * Reads an event's type number and keeps its parameters as raw JSON for later handling.
 */
#include "game/player/events/EventModel.h"

namespace Quillmoor {

bool EventModel::initWithJson(const Json::Value& value) {
    const JsonView event{value};
    eventType_ = ServerEventType{event["eventType"].integer()};
    params_ = event["params"].json();
    return true;
}

}  // namespace Quillmoor
