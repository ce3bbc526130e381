/*
 * Keeps a map from an attacking and a defending faction to a damage factor, filled from the
 * `RaceBattleModel` rows on first use. The disabling flag lives beside the map and outlasts a
 * reload.
 */
#include "game/battle/rules/Faction.h"

#include <map>

#include "core/tables/DataManager.h"
#include "game/battle/tables/RaceBattleModel.h"

namespace Quillmoor::Faction {
namespace {

struct Advantages : Singleton<Advantages> {
    std::map<std::pair<int, int>, double> factors;
    bool isLoaded = false;
    bool isDisabled = false;
};

}  // namespace

void init() {
    Advantages& table = *Advantages::getInstance();
    for (const RaceBattleModel* row : DataManager::getInstance()->getAll<RaceBattleModel>()) {
        // A later row with the same pair replaces the earlier one.
        table.factors[{row->skillpro(), row->petpro()}] = row->hurtpro();
    }
    table.isLoaded = true;
}

void setDisabled(bool isDisabled) {
    Advantages::getInstance()->isDisabled = isDisabled;
}

double attackFactor(int attacking, int defending) {
    const Advantages& table = *Advantages::getInstance();
    if (!table.isLoaded) init();
    if (table.isDisabled) return 1;
    // A missing pair's 0 takes a whole 1 off the factor sum in `attackDamange`.
    const auto cell = table.factors.find({attacking, defending});
    return cell != table.factors.end() ? cell->second : 0;
}

}  // namespace Quillmoor::Faction
