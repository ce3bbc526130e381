#include <span>

#include "game/battle/BuffModel.h"
#include "game/battle/tables/BuffFightModel.h"
#include "game/battle/tables/SkillFightModel.h"
#include "game/pets/PetModel.h"
#include "game/skills/SkillBaseModel.h"
#include "game/skills/SkillModel.h"

namespace Quillmoor {
namespace {

// The hurt types of a skill that does nothing but give buffs.
constexpr int kOnlyBuffs = 6;
constexpr int kNoFight = 100;

/// What goes into the placeholders of each text. These are estimates for the player, not the battle's formulas.
struct Figures {
    std::vector<double> effect;
    std::vector<double> description;
};

Figures figuresOfHit(const SkillFightModel& fight, const PropertyModel& stats) {
    const double a = fight.a();
    const double b = fight.b();
    const auto power = [&](double attackShare) { return stats.attack() * attackShare + stats.specialAttack() * a; };
    switch (fight.hurtType()) {
        case 1:
        case 10: return {{power(0.5) + b}};
        case 2: return {{power(0.3) + b}};
        case 3:
        case 5:
        case 8: return {{power(0.5)}, {b}};
        case 4:
        case 9: return {{a}, {b}};
        case 7: return {{power(0.5) * (b * 0.5 + 1)}};
        default: return {};
    }
}

Figures figuresOfBuff(const BuffFightModel& buff, const PropertyModel& stats) {
    const double percent = buff.a() * 100;
    switch (buff.type()) {
        using enum BuffType;
        case Property:
        case HpEachRound:
        case Shield: return {{std::abs(buff.a() * stats.get(PropertyField{buff.propertyField()}) + buff.b())}};
        case AngerEachRound: return {{buff.b()}};
        case Lifesteal: return {{percent}};
        case Frozen: return {{percent, buff.b()}};
        case FightBack:
        case Rebound:
        case DamageCut:
        case Rebirth:
        case DyingCounter:
        case DoubleAttack: return {{percent}, {buff.b()}};
        default: return {};
    }
}

/// The length of the placeholder for a real, such as "%.1f", that the text begins with; 0 when there is none.
std::size_t placeholderLength(std::string_view text) {
    std::size_t length = 1;
    const auto skip = [&](std::string_view characters, int most) {
        for (; most > 0 && length < text.size() && characters.find(text[length]) != std::string_view::npos; --most)
            ++length;
    };
    skip("-+0#", 2);
    skip("0123456789", 2);
    skip(".", 1);
    skip("0123456789", 2);
    skip("l", 1);
    const std::size_t beforeKind = length;
    skip("fFeEgG", 1);
    return length > beforeKind ? length : 0;
}

/// The text is downloaded, so it is never used as a format: any other placeholder, and a surplus one, stays as it is.
std::string filled(std::string_view text, std::span<const double> values) {
    if (values.empty()) return std::string{text};
    std::string result;
    while (!text.empty()) {
        std::size_t length = text.front() == '%' && !values.empty() ? placeholderLength(text) : 0;
        if (length > 0) {
            result += formatText(std::string{text.substr(0, length)}.c_str(), values.front());
            values = values.subspan(1);
        } else {
            result += text.front();
            length = text.starts_with("%%") ? 2 : 1;
        }
        text.remove_prefix(length);
    }
    return result;
}

}  // namespace

std::vector<std::string> SkillModel::powerDescription(PetModel* pet) const {
    if (!base_) return {"", ""};
    const PropertyModel* stats = pet ? pet->getFinalProperty() : nullptr;
    if (!stats) stats = PropertyModel::createEmpty();

    const int hurtType = fight_ ? fight_->hurtType() : kNoFight;
    Figures figures;
    if (hurtType != kOnlyBuffs && hurtType != kNoFight) {
        figures = figuresOfHit(*fight_, *stats);
    } else if (const auto buffs = buffList(); !buffs.empty() && buffs.front()->fight()) {
        figures = figuresOfBuff(*buffs.front()->fight(), *stats);
    }
    return {filled(base_->description(), figures.description), filled(base_->effectDescription(), figures.effect)};
}

}  // namespace Quillmoor
