/*
 * Turns the record of a used skill into one action for the battle to wait for. The record's skill
 * type picks the table that names an effect group, and the group's times, in tenths, drive the
 * poses, hp numbers, mask, effect layers, shaking and sounds. These become tracks in one list,
 * which are spawned together; the field's overlay is reset once the longest has ended. Some
 * changes, such as z orders and refreshed skill icons, are made at once while the tracks are
 * built, before the action runs.
 */
#include <set>
#include "core/tables/DataManager.h"
#include "core/utils/Motions.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "game/battle/FightPetModel.h"
#include "game/battle/records/FightRecords.h"
#include "game/battle/tables/BuffFightModel.h"
#include "game/skills/PassiveSkillModel.h"
#include "game/skills/SkillBaseModel.h"
#include "game/skills/UserSkillModel.h"
#include "screens/battle/Stagecraft.h"
#include "screens/battle/effects/EffectGroupModel.h"
#include "screens/battle/effects/EffectSprite.h"
#include "screens/battle/playback/Battlefield.h"
#include "screens/battle/playback/Playback.h"

namespace Quillmoor {
namespace {

using namespace Actions;
using Animation = PetSprite::AnimationType;

// Accepts null, so an id without a row gives an empty group name instead of a crash.
std::string effectOf(const SkillModel* skill) {
    return skill ? skill->base()->effect() : "";
}

std::string groupNameOf(const FightSkillAttackRecord& record) {
    switch (record.skillType()) {
        case FightSkillType::Pet: return effectOf(findRow<SkillModel>(record.skill()));
        case FightSkillType::Passive: return effectOf(findRow<PassiveSkillModel>(record.skill()));
        case FightSkillType::Trainer: {
            const UserSkillModel* skill = findRow<UserSkillModel>(record.skill());
            return skill ? skill->effect() : "";
        }
        default: logLine("[Error][FightScene::actionOfPureSkill] Please set skill type"); return {};
    }
}

/// Lays a skill's results and its effect group out as tracks that all run from the start of the record.
class SkillPlayback {
public:
    SkillPlayback(Battlefield& field, const FightSkillAttackRecord& record, const EffectGroupModel& group)
        : field_(field), record_(record), group_(group), caster_(isOfPet() ? field.spriteOf(record.petId()) : nullptr) {
        // Ends up as zero or the most negative time in the group. With an attack at 2, a defence
        // at 5 and a layer at -3 it is -3, so atShifted starts the layer at once, the attack after
        // 5 tenths and the defence after 8.
        earliest_ = std::min({0, group.attackTime(), group.defendTime()});
        for (const EffectModel* layer : group.effects()) {
            earliest_ = std::min<double>(earliest_, layer->startTime());
            // Zero counts as not set; of several layers with a buff time the last one wins.
            if (layer->buffTime() != 0) buffTime_ = layer->buffTime();
        }
    }

    Action* play() {
        if (caster_) cast();
        for (const FightAttackResult& result : record_.results()) showResult(result);
        if (caster_) tracks_.push_back(caster_->overlay()->showSkillIcon(record_.skill()));
        if (isOfPet()) darken();
        for (EffectModel* layer : group_.effects()) playLayer(*layer);
        shake();
        for (const EffectSoundModel* cue : group_.sounds())
            atShifted(cue->startTime(), Stagecraft::playSoundFile(cue->fullPath()));
        for (const FightAttackResult& result : record_.results()) showBuffs(result);
        // The lambda holds the field and not this object, which is a temporary in Playback::skill
        // and is gone before the action runs. The other lambdas of this class follow the same
        // rule.
        return sequence({spawn(tracks_), targeted(&field_, call([&field = field_] { field.resetOverlay(); }))});
    }

private:
    bool isOfPet() const { return record_.skillType() == FightSkillType::Pet; }
    // Counts from the start of the record with no shift, as the hp times, the mask and the shaking
    // need.
    void at(double tenths, Action* action) { tracks_.push_back(sequence({field_.waitTenths(tenths), action})); }
    /// For the times that may lie before the group's own start.
    void atShifted(double tenths, Action* action) { at(tenths - earliest_, action); }

    void cast() {
        caster_->overlay()->refreshSkillIcons();
        // The ghosts must be shown before the pet is asked for its animation, because it adds
        // their tracks only while they are visible. The pose runs on the pet itself, so the record
        // does not wait for it to end.
        Action* pose = call([pet = caster_] {
            pet->showGhosts(true);
            pet->runActions({pet->actionOfAnimationType(Animation::Skill), pet->sprite()->actionOfStartIdle(),
                             call([pet] { pet->showGhosts(false); })});
        });
        atShifted(group_.attackTime(), sequence({caster_->sprite()->actionOfStopIdle(), targeted(caster_, pose)}));
    }

    void showResult(const FightAttackResult& result) {
        FightPetSprite* pet = field_.spriteOf(result.petId);
        if (!pet) return;
        FightPetOverlaySprite* overlay = pet->overlay();
        overlay->refreshSkillIcons();

        const double change = result.totalHp();
        const bool isOwn = result.petId == record_.petId();
        std::vector<int> times = group_.hpTime();
        // The caster's own change is shown as one number at the first hit, while other pets get
        // one for each hp time.
        if (isOwn && !times.empty()) times.resize(1);

        if (change < 0) atShifted(group_.defendTime(), pet->sprite()->actionOfAnimationType(Animation::Defend));
        if (change != 0) tracks_.push_back(overlay->showHpChange(change, result.effect, times));
        if (result.anger != 0 && !times.empty()) at(times.front(), overlay->showAngerChange(result.anger));
        if (Action* glow = isOwn && change > 0 ? field_.glow(Playback::kHealingGlow, pet->sprite()) : nullptr)
            at(times.empty() ? 10 : times.front(), glow);
    }

    /// Whoever has no part in the skill goes behind the mask.
    void darken() {
        // The caster is put in by hand, since it may have no result of its own.
        std::set<std::string> involved{record_.petId()};
        for (const FightAttackResult& result : record_.results()) involved.insert(result.petId);
        for (const auto& [id, sprite] : field_.sprites()) {
            if (!involved.contains(id)) sprite->setLocalZOrder(Battlefield::kBystanders);
        }

        const std::string image = findResource(ResourceKind::BattleBackground, group_.maskImage());
        // Without a mask picture a black layer at opacity 200 of 255 dims the field.
        Node* mask =
            image.empty() ? static_cast<Node*>(ColorLayer::create(Color{0, 0, 0, 200})) : Stagecraft::picture(image);
        mask->setAnchorPoint({0, 0});
        field_.maskLayer()->addChild(mask);
        // With no duration nothing is scheduled here to hide the mask layer again.
        Action* lift =
            group_.maskDuration() > 0 ? sequence({field_.waitTenths(group_.maskDuration()), hide()}) : nullptr;
        at(group_.maskStart(), targeted(field_.maskLayer(), sequence({show(), lift})));
    }

    std::vector<PetSprite*> targetsOf(const EffectModel& layer) const {
        std::vector<PetSprite*> targets;
        const bool startsAtCaster =
            layer.target() == EffectTarget::Caster || layer.target() == EffectTarget::Beam || layer.flies();
        // The caster comes first and is taken from caster_; results marked as the caster's are
        // passed over below, so it is not listed twice.
        if (caster_ && startsAtCaster) targets.push_back(caster_->sprite());
        for (const FightAttackResult& result : record_.results()) {
            const FightPetSprite* pet = field_.spriteOf(result.petId);
            if (pet && !result.isCaster) targets.push_back(pet->sprite());
        }
        return targets;
    }

    void playLayer(EffectModel& layer) {
        const std::vector<PetSprite*> targets = targetsOf(layer);
        if (targets.empty()) return;
        // The last target decides, which is a pet other than the caster if there is one. A Top
        // layer plays when that pet is in front, a Bottom layer when it is not, and other
        // directions play for both sides.
        if (layer.direction() == (targets.back()->isFront() ? EffectDirection::Bottom : EffectDirection::Top)) return;

        const int behind = layer.target() == EffectTarget::Beam ? Battlefield::kBetweenSides : Battlefield::kBehindPets;
        EffectSprite* effect =
            field_.addEffect(&layer, targets, layer.zOrder() > 0 ? Battlefield::kBeforePets : behind);
        if (!effect) return;
        Action* flight = effect->actionOfMove();
        // A flying effect lives as long as its flight: its animation is started on the side and
        // ends with removeSelf. One that stays in place lives until its finite animation is over.
        Action* play = flight ? spawn({flight, call([effect] { effect->runAction(effect->animation()); })})
                              : effect->finiteAnimation();
        atShifted(layer.startTime(), targeted(effect, sequence({show(), play, removeSelf()})));
    }

    void shake() {
        if (group_.rockDuration() == 0) return;
        // Turns tenths into seconds before pacing, so a duration of 5 is 0.5 seconds before the
        // battle's speed is applied.
        const auto seconds = static_cast<float>(field_.paced(group_.rockDuration() / 10.0));
        at(group_.rockStart(), Utils::Action::rock(&field_, {20, 20}, seconds));
    }

    void showBuffs(const FightAttackResult& result) {
        FightPetSprite* pet = field_.spriteOf(result.petId);
        if (!pet || result.addedBuffs.empty()) return;
        for (const BuffMark& buff : result.addedBuffs) {
            if (buff.type == BuffType::Shield) pet->overlay()->refreshHpBar();
            // The time gets the same shift as in atShifted: a buff time of 8 with an earliest time
            // of -3 is handed over as 11.
            tracks_.push_back(field_.showNewBuff(pet, buff.visualId, buffTime_ - earliest_));
        }
        for (const BuffMark& buff : result.removedBuffs) pet->model()->removeBuffEffectById(buff.visualId);
    }

    Battlefield& field_;
    // Must stay declared before caster_, whose initialiser reads the record through isOfPet().
    const FightSkillAttackRecord& record_;
    const EffectGroupModel& group_;
    /// Null unless a pet on the field casts the skill.
    FightPetSprite* caster_;
    // In tenths and never above zero; subtracting it makes the earliest shifted track start at 0.
    double earliest_ = 0;
    double buffTime_ = 0;
    std::vector<Action*> tracks_;
};

}  // namespace

Action* Playback::skill(Battlefield& field, const FightSkillAttackRecord& record) {
    EffectGroupModel* group = EffectGroupModel::createWithName(groupNameOf(record));
    // An unknown group is replaced by an empty one, so the results of the skill are still shown.
    return SkillPlayback{field, record, group ? *group : *EffectGroupModel::create()}.play();
}

}  // namespace Quillmoor
