/*
 * Builds buffs from a four-part array, copies them for their bearers and applies property buffs
 * outside battle. Both ways of creating one end in initWithJson, which ties the buff to its rows;
 * clone shares those rows and copies the rest.
 */
#include "game/battle/BuffModel.h"

#include "core/tables/DataManager.h"
#include "game/battle/tables/BuffEffectModel.h"
#include "game/battle/tables/BuffFightModel.h"
#include "game/pets/PetModel.h"

namespace Quillmoor {

bool BuffModel::initWithJson(const Json::Value& value) {
    if (!value.isArray() || value.size() != 4) return false;
    // The id must be set first, because the row lookup below uses it.
    set_id(JsonView{value}[2].id());
    const JsonView entry{value};
    fight_ = findRow<BuffFightModel>(id());
    probability_ = entry[0].integer();
    targetType_ = BuffTarget{entry[1].integer()};
    duration_ = entry[3].integer();
    // The fight row is required, while the visual row is optional and only adds a name.
    if (!fight_) return false;
    uiEffect_ = findRow<BuffEffectModel>(fight_->pid());
    if (uiEffect_) set_name(uiEffect_->name());
    return true;
}

BuffModel* BuffModel::createWithParams(const std::string& id, int duration) {
    return makeIf<BuffModel>([&](BuffModel& buff) { return buff.initWithParams(id, duration); });
}

// The order must match what initWithJson reads: probability, target, id, rounds.
bool BuffModel::initWithParams(const std::string& id, int duration) {
    Json::Value entry;
    entry.append(100);
    entry.append(static_cast<int>(BuffTarget::Caster));
    entry.append(id);
    entry.append(duration);
    return initWithJson(entry);
}

BuffModel* BuffModel::clone(const FightPetModel* caster) const {
    BuffModel* copy = create();
    copy->set_id(id());
    copy->set_name(name());
    copy->fight_ = fight_;
    copy->uiEffect_ = uiEffect_;
    copy->probability_ = probability_;
    copy->targetType_ = targetType_;
    copy->duration_ = duration_;
    copy->effect_ = effect_;
    // The effect is held in whole percent: an a() of 0.25 becomes 25.
    if (type() == BuffType::DamageCut) copy->effect_ = truncated(a() * 100);
    if (type() == BuffType::Shield) copy->effect_ = truncated(amountFor(caster));
    return copy;
}

std::string BuffModel::visualId() const {
    return uiEffect_ ? uiEffect_->id() : "";
}

bool BuffModel::isCategory(int category) const {
    return uiEffect_ && std::ranges::count(uiEffect_->categories(), category) > 0;
}

// With a property of 200, a share of 0.25 and a flat 5, the effect is 55 and the property becomes
// 255. A second call starts from 255, so repeated calls compound.
void BuffModel::takeEffectForPet(PetModel* pet) {
    PropertyModel* stats = pet ? pet->property() : nullptr;
    if (!stats || !fight_ || fight_->type() != BuffType::Property) return;
    const PropertyField field{fight_->propertyField()};
    const double old = truncated(stats->get(field));
    effect_ = truncated(old * fight_->a() + fight_->b());
    stats->set(old + effect_, field);
}

}  // namespace Quillmoor
