#pragma once

#include <array>
#include <string_view>

#include "core/records/BasicModel.h"

namespace Quillmoor {

/// The number of a combat property. Tables and scripts give it as an integer: `PropertyField{number}`.
enum class PropertyField : int {
    Hp = 1,
    Attack = 2,
    Defend = 3,
    SpecialAttack = 4,
    SpecialDefend = 5,
    Speed = 6,
    Hit = 7,
    Dodge = 8,
    CriticalChance = 9,
    CriticalDamage = 10,
    InitialAnger = 11,
    AngerPerAction = 12,
    // These three are percentages.
    NormalAttackBonus = 13,
    SkillBonus = 14,
    DamageBonus = 15,
};

/// The six stats, in the order in which every table and setting lists them.
inline constexpr std::array kStatFields{PropertyField::Hp,
                                        PropertyField::Attack,
                                        PropertyField::Defend,
                                        PropertyField::SpecialAttack,
                                        PropertyField::SpecialDefend,
                                        PropertyField::Speed};
/// What records call them.
inline constexpr std::array kStatKeys{"hp", "att", "def", "speatt", "spedef", "speed"};

/// A block of numbered combat properties: a pet's stats, an equipment piece's, a bonus, a set of percentages.
class PropertyModel : public Record<PropertyModel> {
public:
    /// In the order of `kStatFields`.
    using Stats = std::array<double, kStatFields.size()>;

    static PropertyModel* createEmpty() { return create(); }
    static PropertyModel* createWithArray(const Stats& stats);
    /// From the keys "hp", "att", "def", "speatt", "spedef" and "speed", each followed by the suffix.
    static PropertyModel* createWithKeySuffix(JsonView row, std::string_view suffix);

    // Only fields 1 to 7 have a name and pictures; any other gives the empty text.
    static std::string nameOfField(PropertyField field);
    static std::string getName(PropertyField field) { return nameOfField(field); }
    static std::string pinyinOfField(PropertyField field);
    static std::string getNameIcon(PropertyField field);
    static std::string getIcon(PropertyField field);

    /// Every other field becomes 0.
    bool initWithArray(const Stats& stats);
    bool initWithJson(const Json::Value& value) override;
    /// An array of integers that fills the fields from 7 on.
    bool initExtraPropertiesWithJson(const Json::Value& value);

    /// 0 and a log line for a number that names no field.
    double get(PropertyField field) const { return isField(field) ? values_[indexOf(field)] : refuse(field); }
    /// Ignores a number that names no field.
    void set(double value, PropertyField field) {
        if (isField(field)) values_[indexOf(field)] = value;
    }

    double hp() const { return get(PropertyField::Hp); }
    double attack() const { return get(PropertyField::Attack); }
    double defend() const { return get(PropertyField::Defend); }
    double specialAttack() const { return get(PropertyField::SpecialAttack); }
    double specialDefend() const { return get(PropertyField::SpecialDefend); }
    double speed() const { return get(PropertyField::Speed); }

    /// Adds field by field, with no rounding. Null adds nothing.
    void addProperty(const PropertyModel* other);
    /// Adds in whole numbers, and never goes below 0.
    void addProperty(PropertyField field, double amount);
    void clear() { values_.fill(0); }
    PropertyModel* clone() const;

    /// The six stats, weighted by the designers' coefficients.
    double fightingPower() const;

    std::string string() const;
    std::string stringDetail() const;

private:
    /// The server may send more extra properties than the game names; they are kept.
    static constexpr std::size_t kStoredFields = 30;

    static bool isField(PropertyField field) {
        return field >= PropertyField::Hp && field <= PropertyField::DamageBonus;
    }
    static std::size_t indexOf(PropertyField field) { return static_cast<std::size_t>(field) - 1; }
    static double refuse(PropertyField field);

    std::array<double, kStoredFields> values_{};
};

}  // namespace Quillmoor
