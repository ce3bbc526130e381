/*
 * Stores numbered combat properties in one array and gives them names, pictures, sums and a
 * fighting power. Field numbers start at 1 and array slots at 0, so each access shifts by one.
 * Loading fills the six stats and clears the rest, after which the extra properties can be written
 * behind them. The two ways of adding differ: whole blocks keep fractions, single fields are held
 * to whole numbers from 0 up.
 */
#include "game/pets/PropertyModel.h"

#include "core/tables/Resources.h"
#include "core/tables/SettingModel.h"

namespace Quillmoor {
namespace {

constexpr SettingId kFightingPowerWeights{10010};
/// Adding a block reaches one field past those that have a meaning.
constexpr std::size_t kAddedFields = 16;

struct FieldWords {
    const char* name;
    const char* fileWord;
};

// The order must follow the field numbers from 1 on, because wordsOf finds an entry by position.
constexpr std::array<FieldWords, 7> kFieldWords{{{"血量", "XueLiang"},
                                                 {"普攻", "PuGong"},
                                                 {"普防", "PuFang"},
                                                 {"特攻", "TeGong"},
                                                 {"特防", "TeFang"},
                                                 {"速度", "SuDu"},
                                                 {"怒气", "NuQi"}}};

const FieldWords* wordsOf(PropertyField field) {
    // For field 0 the unsigned subtraction wraps to a huge index, so the single size test below
    // rejects it as well. Field 7 gives index 6, the last entry; field 8 gives null.
    const std::size_t index = static_cast<std::size_t>(field) - 1;
    return index < kFieldWords.size() ? &kFieldWords[index] : nullptr;
}

std::string pictureOf(PropertyField field, const std::string& folder) {
    const FieldWords* words = wordsOf(field);
    return words ? findResource(ResourceKind::OtherPicture, folder + words->fileWord + ".png") : "";
}

PropertyModel::Stats statsOf(JsonView row, std::string_view suffix) {
    PropertyModel::Stats stats{};
    // kStatKeys and kStatFields share one order, so the index of a key is also the slot of its
    // stat.
    for (std::size_t index = 0; index < stats.size(); ++index) {
        stats[index] = row[std::string{kStatKeys[index]}.append(suffix)].real();
    }
    return stats;
}

// Passes attack first and hp fifth, unlike the storage order; a pattern must take six
// floating-point values in this order.
std::string describe(const char* pattern, const PropertyModel& block) {
    return formatText(pattern, block.attack(), block.defend(), block.specialAttack(), block.specialDefend(), block.hp(),
                      block.speed());
}

}  // namespace

PropertyModel* PropertyModel::createWithArray(const Stats& stats) {
    return makeIf<PropertyModel>([&stats](PropertyModel& block) { return block.initWithArray(stats); });
}

PropertyModel* PropertyModel::createWithKeySuffix(JsonView row, std::string_view suffix) {
    return createWithArray(statsOf(row, suffix));
}

std::string PropertyModel::nameOfField(PropertyField field) {
    const FieldWords* words = wordsOf(field);
    return words ? words->name : "";
}

std::string PropertyModel::pinyinOfField(PropertyField field) {
    const FieldWords* words = wordsOf(field);
    return words ? words->fileWord : "";
}

std::string PropertyModel::getNameIcon(PropertyField field) {
    return pictureOf(field, "share/PropertyName/");
}

std::string PropertyModel::getIcon(PropertyField field) {
    return pictureOf(field, "share/PropertyIcon/");
}

bool PropertyModel::initWithArray(const Stats& stats) {
    // The copy writes only the first six slots, so without the clearing a reused block would keep
    // its old extra properties.
    clear();
    std::ranges::copy(stats, values_.begin());
    return true;
}

bool PropertyModel::initWithJson(const Json::Value& value) {
    return initWithArray(statsOf(value, ""));
}

// Call it after initWithJson, which would clear these fields again. A short array leaves the
// remaining fields as they were.
bool PropertyModel::initExtraPropertiesWithJson(const Json::Value& value) {
    std::size_t index = indexOf(PropertyField::Hit);
    for (const JsonView extra : JsonView{value}) {
        // Slots 6 to 29 are available, so anything after the 24th number is ignored.
        if (index == values_.size()) break;
        values_[index++] = extra.integer();
    }
    return true;
}

double PropertyModel::refuse(PropertyField field) {
    logLine("Error: visit invalid property field : %d", field);
    return 0;
}

void PropertyModel::addProperty(const PropertyModel* other) {
    if (!other) return;
    // Slots from 16 on are left alone here, whereas clone copies the whole array.
    for (std::size_t index = 0; index < kAddedFields; ++index) values_[index] += other->values_[index];
}

// Both the old value and the sum lose their fraction: 10.9 plus 2.5 becomes 10 + 2.5, stored as
// 12. Taking 20 from 10 stores 0.
void PropertyModel::addProperty(PropertyField field, double amount) {
    set(std::max(truncated(truncated(get(field)) + amount), 0), field);
}

PropertyModel* PropertyModel::clone() const {
    PropertyModel* copy = createEmpty();
    copy->values_ = values_;
    return copy;
}

double PropertyModel::fightingPower() const {
    const JsonView weights = SettingModel::paramsOf(kFightingPowerWeights);
    double power = 0;
    for (const PropertyField field : kStatFields)
        power += get(field) * weights[static_cast<int>(indexOf(field))].real();
    return power;
}

std::string PropertyModel::string() const {
    return describe("<%.0f, %.0f, %.0f, %.0f, %.0f, %.0f>", *this);
}

std::string PropertyModel::stringDetail() const {
    return describe(
        "<Attack: %.0f,\nDefend: %.0f,\nSpecialAttack: %.0f,\nSpecialDefend: %.0f,\nHP: %.0f,\nSpeed: %.0f>", *this);
}

}  // namespace Quillmoor
