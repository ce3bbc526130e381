/*
 * Turns one normal attack record into timelines that run side by side. play returns the attacker's
 * own sequence of dash, strike, further blows and return, for the caller to run; the target's
 * reaction, the numbers, marks, glows and buffs are started at once, behind waits of their own.
 * The two sides agree only through times such as swing_, kDash and kBreath, so a step changed on
 * one side has to be changed on the other. The object is gone soon after play returns, so the
 * callbacks hold the field and the pets, never the object.
 */
#include "core/config/Config.h"
#include "engine/actions/Actions.h"
#include "game/battle/FightPetModel.h"
#include "game/battle/records/FightRecords.h"
#include "game/pets/tables/RaceModel.h"
#include "screens/battle/Stagecraft.h"
#include "screens/battle/effects/EffectGroupModel.h"
#include "screens/battle/playback/Battlefield.h"
#include "screens/battle/playback/Playback.h"

namespace Quillmoor {
namespace {

using namespace Actions;
using namespace Stagecraft;
using Animation = PetSprite::AnimationType;

/// The attacker's animations run this much faster than the target's.
constexpr double kHaste = 1.5;
/// From the start of the record until the attacker has reached its target.
constexpr double kDash = 0.11;
/// Before a blow that answers or follows the first.
constexpr double kBreath = 0.6;

Action* hitSound() {
    return playBattleSound("jineng/jizhong.mp3");
}

/// The attacker dashes over, strikes and runs back. The battle waits only for that; all else is timed from its start.
class NormalAttackPlayback {
public:
    // way_ is worked out from both pets, so it must stay declared after them. The strike made here
    // is not run; it only gives its length, or 0 when there is no such animation.
    NormalAttackPlayback(Battlefield& field, const FightNormalAttackRecord& record, FightPetSprite& attacker,
                         FightPetSprite& target)
        : field_(field),
          record_(record),
          attacker_(attacker),
          target_(target),
          way_(destination() - attacker.position()) {
        const Action* strike = animate(attacker_, Animation::Attack, kHaste);
        swing_ = strike ? strike->duration() : 0;
    }

    Action* play() {
        attacker_.overlay()->refreshSkillIcons();
        Action* run = targeted(&attacker_, sequence({dash(), strike(), followUp(), runBack()}));

        later(hitTime(), target_.overlay()->showHpChange(record_.hp(), record_.effect()));
        showReboundAndLifesteal();
        showFurtherBlows();
        target_.runActions({field_.wait(hitTime()), isDodged() ? dodge() : flinch()});
        if (!isDodged()) showHitEffects();
        for (const GivenBuff& given : record_.buffs()) {
            // showNewBuff counts in tenths, hence the times ten. A pet that is off the field gives
            // no action.
            field_.runAction(
                field_.showNewBuff(field_.spriteOf(given.petId), given.buff.visualId, Config::Fight::TimeMove * 10));
        }
        return run;
    }

private:
    static Action* animate(FightPetSprite& pet, Animation type, double haste = 1) {
        return pet.sprite()->actionOfAnimationType(type, haste);
    }

    /// Made only when its moment has come. The field runs it, so that it plays to its end even if the pet dies.
    Action* overHead(FightPetSprite& pet, std::function<Action*(FightPetOverlaySprite&)> show) const {
        return targeted(
            &pet, call([&field = field_, &pet, show = std::move(show)] { field.runAction(show(*pet.overlay())); }));
    }

    Action* number(FightPetSprite& pet, int change, FightAttackEffect effect) const {
        return overHead(pet, [=](FightPetOverlaySprite& overlay) { return overlay.showHpChange(change, effect); });
    }

    Action* mark(FightPetSprite& pet, const char* image) const {
        return overHead(pet, [image](FightPetOverlaySprite& overlay) {
            return overlay.showBuffText(findResource(ResourceKind::BuffPicture, image));
        });
    }

    bool isDodged() const { return record_.effect() == FightAttackEffect::Dodged; }
    // The blow lands halfway through the swing: a swing of 0.6 gives 0.3 + 0.11 = 0.41.
    double hitTime() const { return swing_ / 2 + kDash; }
    void later(double seconds, Action* action) { field_.runAction(sequence({field_.wait(seconds), action})); }
    // Null stands for no step in the sequence around it.
    Action* afterBreath(bool happens, Action* action) const {
        return happens ? sequence({field_.wait(kBreath), action}) : nullptr;
    }

    Vec2 destination() const {
        const int slot = target_.model()->position();
        // The way is measured from the place facing the target. With that at x 100, the target's
        // place at 500 and a ratio of 75, the attacker stops at 400; a ratio of 100 would put it
        // on the target's place.
        const Vec2 opposite = placeOf(!target_.isFront(), slot);
        const float reach = static_cast<float>(attacker_.model()->race()->attackMoveRatio()) / 100;
        return opposite + (placeOf(target_.isFront(), slot) - opposite) * reach;
    }

    Action* regainShape(double seconds) const {
        // Has to give the same scale as Playback::entrance, or the pet would come out of its first
        // attack in another size.
        const bool isBoss = field_.isBossBattle() && attacker_.isFront() && attacker_.model()->position() == 0;
        const float scale = scaleOfSide(attacker_.isFront()) * (isBoss ? Battlefield::kBossScale : 1);
        return targeted(attacker_.sprite(), scaleTo(field_.paced(seconds), scale));
    }

    Action* dash() const {
        const float scale = scaleOfSide(attacker_.isFront());
        Action* crouch = targeted(attacker_.sprite(), scaleTo(field_.paced(0.04), 1.3F * scale, 0.7F * scale));
        // The steps last 0.05, 0.03 and 0.03, together kDash, and the two moves add up to the
        // whole way. The attacker fades out during the first and covers most of the distance
        // unseen.
        return sequence({
            spawn({attacker_.sprite()->actionOfStopIdle(), crouch, moveBy(field_.paced(0.05), way_ * 0.2F),
                   fadeOut(field_.paced(0.05))}),
            spawn({moveBy(field_.paced(0.03), way_ * 0.8F), regainShape(0.03)}),
            fadeIn(field_.paced(0.03)),
        });
    }

    Action* strike() const {
        return spawn({animate(attacker_, Animation::Attack, kHaste),
                      isDodged() ? nullptr : sequence({field_.wait(0.1), hitSound()})});
    }

    Action* followUp() const {
        // Keeps the attacker there a little longer when it still has a loss, a gain or a
        // counterblow to show.
        const bool lingers =
            record_.reboundHp() < 0 || record_.suckHp() > 0 || record_.isFightBack() || record_.isDeadAttack();
        return sequence({
            record_.isFightBack() ? sequence({field_.wait(0.8), animate(attacker_, Animation::Defend, kHaste)})
                                  : nullptr,
            attacker_.sprite()->actionOfStartIdle(),
            afterBreath(record_.isDeadAttack(), animate(attacker_, Animation::Defend, kHaste)),
            afterBreath(record_.isDoubleAttack(), spawn({hitSound(), animate(attacker_, Animation::Attack, kHaste)})),
            lingers ? field_.wait(0.5) : nullptr,
        });
    }

    Action* runBack() const {
        // Undoes the dash's moves exactly. The return takes 0.05 and the shape 0.13, so the pet is
        // still settling when it arrives.
        return sequence({spawn({moveBy(field_.paced(0.05), -way_), regainShape(0.13)}),
                         attacker_.sprite()->actionOfStartIdle(), field_.wait(0.4)});
    }

    Action* dodge() const {
        // way_ points from the attacker to the target, so this steps back: a way of 300 gives 30
        // out and 30 back.
        return sequence({moveBy(field_.paced(0.1), way_ * 0.1F), playBattleSound("jineng/shanbi.mp3"),
                         moveBy(field_.paced(0.1), way_ * -0.1F)});
    }

    Action* flinch() const {
        // Each step starts when the one before ends, so these reactions follow the length of the
        // target's own animations and not the clock of the marks and numbers.
        return sequence({
            animate(target_, Animation::Defend),
            afterBreath(record_.isFightBack(), animate(target_, Animation::Attack)),
            afterBreath(record_.isDoubleAttack(), animate(target_, Animation::Defend)),
            record_.isDeadAttack() ? animate(target_, Animation::Attack) : nullptr,
            target_.sprite()->actionOfStartIdle(),
        });
    }

    void showReboundAndLifesteal() {
        if (record_.reboundHp() < 0) {
            // With a swing of 0.6 the mark and the number come at 0.71, as the swing ends, and the
            // attacker flinches at 1.01.
            later(swing_ + kDash, sequence({mark(target_, "fantan.png"),
                                            number(attacker_, record_.reboundHp(), FightAttackEffect::Plain)}));
            attacker_.runActions({field_.wait(1.5 * swing_ + kDash), animate(attacker_, Animation::Defend, kHaste)});
        }
        if (record_.suckHp() > 0) {
            later(swing_ + kDash, number(attacker_, record_.suckHp(), FightAttackEffect::Plain));
            later(swing_ / 2 + 0.03, field_.glow(Playback::kHealingGlow, attacker_.sprite()));
        }
    }

    void showFurtherBlows() {
        // With a swing of 0.6 this is 1.31. The double attack shows then, or at 1.91 if a
        // counterblow's number, at 1.61, goes first. The dead attack shows at 1.31 when alone and
        // at 2.51 after either of them.
        const double second = swing_ + kDash + kBreath;
        if (record_.isDoubleAttack()) {
            later(second + (record_.fightBackHp() != 0 ? swing_ : 0),
                  sequence({number(target_, record_.doubleAttackHp(), record_.doubleAttackEffect()),
                            mark(attacker_, "lianji.png")}));
        }
        if (record_.fightBackHp() != 0) {
            later(second, mark(target_, "fanji.png"));
            later(second + swing_ / 2, number(attacker_, record_.fightBackHp(), record_.fightBackEffect()));
        }
        if (record_.isDeadAttack()) {
            later(second + (record_.isDoubleAttack() || record_.isFightBack() ? swing_ + kBreath : 0),
                  sequence({number(attacker_, record_.deadAttackHp(), record_.deadAttackEffect()),
                            mark(target_, "siwangfanji.png")}));
        }
    }

    void showHitEffects() {
        const std::string& name = attacker_.model()->race()->attackEffect();
        const EffectGroupModel* group = EffectGroupModel::createWithName(name);
        if (!group) return;
        for (EffectModel* layer : group->effects()) {
            // The target has not moved yet, so its layers can be placed now and only wait, hidden,
            // for their moment.
            field_.playEffect(layer, target_.sprite(), field_.wait(0.1));
            if (record_.isDoubleAttack()) field_.playEffect(layer, target_.sprite(), field_.wait(0.9));
        }
        // glow rather than playEffect, since the attacker has left its place by then and the
        // layers must be put where it stands.
        if (record_.isFightBack() || record_.isDeadAttack()) later(1.5, field_.glow(name, attacker_.sprite()));
    }

    Battlefield& field_;
    const FightNormalAttackRecord& record_;
    FightPetSprite& attacker_;
    FightPetSprite& target_;
    /// From the attacker's place to where it strikes.
    Vec2 way_;
    /// How long its attack animation takes.
    double swing_ = 0;
};

}  // namespace

Action* Playback::normalAttack(Battlefield& field, const FightNormalAttackRecord& record) {
    FightPetSprite* attacker = field.spriteOf(record.petId());
    FightPetSprite* target = field.spriteOf(record.targetId());
    return attacker && target ? NormalAttackPlayback{field, record, *attacker, *target}.play() : nullptr;
}

}  // namespace Quillmoor
