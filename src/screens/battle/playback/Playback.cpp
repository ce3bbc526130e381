/*
 * Builds the showing of entrances, deaths, buff ticks, rebirths and lost turns. What need not hold
 * up the battle is started at once, and the returned action is what the battle is to wait for;
 * null means that there is nothing to wait for. Lengths that go through the field's wait or paced
 * follow its speed, while plain delays and fades keep theirs.
 */
#include "screens/battle/playback/Playback.h"

#include "core/tables/DataManager.h"
#include "engine/actions/Actions.h"
#include "engine/animation/Armature.h"
#include "game/battle/FightPetModel.h"
#include "game/battle/FightPetRegiment.h"
#include "game/battle/records/FightRecords.h"
#include "game/battle/tables/BuffEffectModel.h"
#include "screens/battle/Stagecraft.h"
#include "screens/battle/effects/EffectGroupModel.h"
#include "screens/battle/playback/Battlefield.h"

namespace Quillmoor {
namespace {

using namespace Actions;
using namespace Stagecraft;

/// How far each slot of the top side moves to make room for a boss.
constexpr std::array<Vec2, FightPetRegiment::kBattleSlots> kBossLayout{{{-100, -80}, {-200, -50}, {0, -50}}};

Armature* addArmature(Battlefield& field, const char* folder, const char* name, Vec2 position, int zOrder) {
    Armature* armature = loadArmature(folder, name);
    if (!armature) return nullptr;
    armature->setPosition(position);
    field.battleLayer()->addChild(armature, zOrder);
    return armature;
}

/// What a buff shows when it acts. False when it shows nothing.
bool playActionEffect(Battlefield& field, FightPetSprite& pet, const BuffEffectModel* visual, double after) {
    const EffectGroupModel* group = visual ? EffectGroupModel::createWithName(visual->actionEffect()) : nullptr;
    if (!group) return false;
    for (EffectModel* layer : group->effects()) {
        // A layer with a z-order goes before the pets. One with 0 goes behind them, or between the
        // two sides if it is a beam.
        const int behind =
            layer->target() == EffectTarget::Beam ? Battlefield::kBetweenSides : Battlefield::kBehindPets;
        field.playEffect(layer, pet.sprite(), field.wait(after),
                         layer->zOrder() != 0 ? Battlefield::kBeforePets : behind);
    }
    return true;
}

}  // namespace

Action* Playback::entrance(Battlefield& field, FightPetModel& pet, const FightEnterRecord& record) {
    const int slot = record.position();
    // Checked before anything is changed, because the slot also indexes kBossLayout.
    if (slot < 0 || slot >= FightPetRegiment::kBattleSlots) return nullptr;
    pet.set_position(slot);
    FightPetSprite* sprite = FightPetSprite::createWithModel(&pet, record.isFront());
    if (!sprite) return nullptr;

    // True for the whole top side of a boss battle, where slot 1, for example, is shifted by
    // (-200, -50). Only slot 0 is the boss itself.
    const bool isWithBoss = field.isBossBattle() && record.isFront();
    const bool isBoss = isWithBoss && slot == 0;
    PetSprite* picture = sprite->sprite();
    sprite->setPosition(placeOf(record.isFront(), slot) + (isWithBoss ? kBossLayout[slot] : Vec2{0, 0}));
    sprite->setOpacity(0);
    if (isBoss) sprite->overlay()->moveBy({0, 135});
    picture->setScale(scaleOfSide(record.isFront()) * (isBoss ? Battlefield::kBossScale : 1));
    picture->setShadowVisible(false);
    field.addSprite(sprite);

    Armature* flash = addArmature(field, "Enter", "FightEnter", sprite->position(), Battlefield::kBehindPets);
    // The shadow stays off until the pet has faded in, and on a boss battle's top side it is not
    // turned on here at all.
    Action* appear = sequence({
        playMain(flash),
        playBattleSound("jineng/dengchang.mp3"),
        field.wait(0.5),
        targeted(sprite, fadeIn(0.5)),
        targeted(picture, call([picture, isWithBoss] { picture->setShadowVisible(!isWithBoss); })),
        picture->actionOfStartIdle(),
    });
    // The flash is removed on a timer of its own, so the entrance lasts at least 1.5 seconds
    // whatever the field's speed.
    return spawn({appear, sequence({delay(1.5), targeted(flash, removeSelf())})});
}

Action* Playback::death(Battlefield& field, FightPetSprite& pet) {
    const Vec2 centre = pet.position() + pet.sprite()->getSkeletonPosition(PetSkeleton::Centre);
    if (Armature* flash = addArmature(field, "Die", "FightDie", centre, Battlefield::kBeforePets)) {
        flash->runAction(sequence({playMain(flash), delay(0.5), removeSelf()}));
    }
    // The pet leaves the field only when the fade ends, so spriteOf still finds it meanwhile,
    // although the battle goes on after 0.1 seconds.
    pet.runActionOnComplete(fadeOut(field.paced(1)), [&field, &pet] { field.removeSprite(&pet); });
    return delay(0.1);
}

Action* Playback::buffTick(Battlefield& field, const FightBuffRecord& record) {
    FightPetSprite* pet = field.spriteOf(record.petId());
    if (!pet) return nullptr;

    if (record.hp() != 0) field.runAction(pet->overlay()->showHpChange(record.hp(), FightAttackEffect::Plain));
    if (record.hp() < 0)
        pet->sprite()->runAction(pet->sprite()->actionOfAnimationType(PetSprite::AnimationType::Defend));

    const BuffEffectModel* visual = findRow<BuffEffectModel>(record.buffId());
    const bool hasEffect = playActionEffect(field, *pet, visual, 0.3);
    // Not on the pet, which may die of this tick and would leave the mark hanging.
    const bool hasMark = visual && field.runAction(pet->overlay()->showBuffText(visual->actionImage()));
    // Null when no HP change, effect or mark is shown, so that an unseen tick costs no time.
    return record.hp() != 0 || hasEffect || hasMark ? field.wait(0.5) : nullptr;
}

Action* Playback::rebirth(Battlefield& field, const FightRebirthRecord& record) {
    FightPetSprite* pet = field.spriteOf(record.petId());
    if (!pet) return nullptr;
    playActionEffect(field, *pet, findRow<BuffEffectModel>(record.buffId()), 0);
    // The HP is read now, not after the delay, so the model must already hold what the pet came
    // back with.
    return sequence({delay(0.5), pet->overlay()->showHpChange(pet->model()->hp(), FightAttackEffect::Plain)});
}

Action* Playback::lostTurn(Battlefield& field, const FightSkipAttackRecord& record) {
    FightPetSprite* pet = record.isLocked() ? field.spriteOf(record.petId()) : nullptr;
    // The moves add up to zero, 20 - 40 + 20, so the pet ends where it stood. A pet that is not
    // locked only gets the pause.
    Action* shake = sequence({moveBy(0.1, {20, 0}), moveBy(0.1, {-40, 0}), moveBy(0.1, {20, 0})});
    return sequence({pet ? targeted(pet, shake) : nullptr, delay(0.3)});
}

}  // namespace Quillmoor
