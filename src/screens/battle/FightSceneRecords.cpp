/*
 * Turns each kind of record into the action that shows it, for the live battle and for replays
 * alike. Playback makes the actions on the field; the scene adds what lies outside it, namely the
 * heads, the skill buttons, the trainer's cut-in and the result. An action can be null when there
 * is nothing to show, so callers must allow for it.
 */
#include "core/storage/UserPreferences.h"
#include "core/tables/DataManager.h"
#include "engine/actions/Actions.h"
#include "game/battle/FightPetModel.h"
#include "game/battle/records/FightRecords.h"
#include "game/skills/UserSkillModel.h"
#include "screens/battle/FightScene.h"
#include "screens/battle/controls/FightHeads.h"
#include "screens/battle/controls/UserSkillButton.h"
#include "screens/battle/playback/Battlefield.h"
#include "screens/battle/playback/Playback.h"
#include "screens/battle/sprites/FightPetHeadSprite.h"
#include "screens/battle/sprites/UserDazhaoEffectSprite.h"

namespace Quillmoor {

// An unknown pet gives null; a pet without a head still enters, only without the head's action.
Action* FightScene::actionOfRecord(FightEnterRecord* record) {
    FightPetModel* pet = fight_->petById(record->petId());
    Action* entrance = pet ? Playback::entrance(*field_, *pet, *record) : nullptr;
    FightPetHeadSprite* head = heads_->headOf(record->petId(), record->isFront());
    return entrance && head ? Actions::spawn({entrance, head->showBattle()}) : entrance;
}

Action* FightScene::actionOfRecord(FightDeadRecord* record) {
    FightPetSprite* pet = field_->spriteOf(record->petId());
    if (!pet) return nullptr;
    // The head's action starts at once, while the death plays only when the caller runs it.
    if (FightPetHeadSprite* head = heads_->headOf(record->petId(), pet->isFront())) head->runAction(head->showDead());
    return Playback::death(*field_, *pet);
}

Action* FightScene::actionOfRecord(FightBuffRecord* record) {
    return Playback::buffTick(*field_, *record);
}

Action* FightScene::actionOfRecord(FightResultRecord* record) {
    // Deferred, so that the battle ends when this record's turn comes and not while its action is
    // being made. The result is copied, not read from the record later.
    return Actions::call([this, result = record->result()] { showResult(result); });
}

Action* FightScene::actionOfRecord(FightNormalAttackRecord* record) {
    return Playback::normalAttack(*field_, *record);
}

Action* FightScene::actionOfRecord(FightSkillAttackRecord* record) {
    switch (record->skillType()) {
        case FightSkillType::Pet:
        case FightSkillType::Passive: return actionOfPureSkill(record);
        case FightSkillType::Trainer: return Actions::sequence({actionOfUserDazhao(record), actionOfPureSkill(record)});
        // Null lets a replay go on with the next record.
        default: logLine("[Error][FightScene::actionOfRecord] Please set skill type"); return nullptr;
    }
}

Action* FightScene::actionOfRecord(FightDelayRecord* record) {
    return field_->wait(record->duration());
}

Action* FightScene::actionOfRecord(FightRebirthRecord* record) {
    return Playback::rebirth(*field_, *record);
}

Action* FightScene::actionOfRecord(FightSkipAttackRecord* record) {
    return Playback::lostTurn(*field_, *record);
}

// Finds the button of the fired skill to reset it. Both sides may own the same skill, so the side
// is compared as well as the id.
Action* FightScene::actionOfUserDazhao(FightSkillAttackRecord* record) {
    // The rules have already started the cool-down of the one that was fired.
    const auto found = std::ranges::find_if(skillButtons_, [record](const UserSkillButton* button) {
        return button->model()->id() == record->skill() && button->isDefender() == record->isDefenderUserSkill() &&
               !button->skill()->isReady();
    });
    UserSkillButton* button = found != skillButtons_.end() ? *found : nullptr;
    Action* reset = button ? Actions::targeted(button, Actions::call([button] { button->resetRound(); })) : nullptr;

    UserSkillModel* skill = findRow<UserSkillModel>(record->skill());
    const bool isSkipped = UserPreferences::getInstance()->getBool("[Config][Fight]SkipUserSkillEffect");
    // The reset is returned even without a cut-in, or the button would miss the start of its
    // cool-down.
    if (isSkipped || !skill || !cutIn_) return reset;
    return Actions::spawn({cutIn_->showAction(skill, record->isDefenderUserSkill()), reset});
}

Action* FightScene::actionOfPureSkill(FightSkillAttackRecord* record) {
    return Playback::skill(*field_, *record);
}

}  // namespace Quillmoor
