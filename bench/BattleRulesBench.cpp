/*
 * Times a battle played without any scene against the cost of writing its records as JSON and
 * parsing them back. Two lineups are read once from a regiment file and kept; each battle builds
 * new sides and a new fight from them, steps it until it is over and turns it into a report. A
 * sample battle is played first, because its report and records are the JSON that the floor writes
 * and parses.
 */
#include <json/reader.h>
#include <json/writer.h>

#include "Figure.h"
#include "Phone.h"
#include "core/containers/ObjectMap.h"
#include "engine/base/Chance.h"
#include "engine/io/Files.h"
#include "game/battle/Fight.h"
#include "game/battle/FightConfigModel.h"
#include "game/battle/FightPetRegiment.h"
#include "game/battle/records/FightRecords.h"
#include "game/battle/report/FightReport.h"
#include "game/pets/PetModel.h"
#include "support/Folders.h"

using namespace Quillmoor;

namespace {

// Each pet is stored under its position in the array, since the map's size before the insertion
// serves as the key: 0, 1, 2 and so on.
Retained<ObjectMap> lineupOf(JsonView records) {
    ObjectMap* lineup = ObjectMap::create();
    for (const JsonView record : records) lineup->insert(lineup->size(), PetModel::createWithJson(record));
    return lineup;
}

FightPetRegiment* sideOf(ObjectMap* lineup) {
    FightPetRegiment* side = FightPetRegiment::createWithPetMap(lineup);
    for (const char* skill : {"1101", "2201", "3401"}) side->addUserSkill(skill);
    return side;
}

/// From the lineups to the last snapshot.
Fight* play(ObjectMap* attackers, ObjectMap* defenders) {
    // Seeding again for each battle restarts the sequence of chances, so the timed battles draw
    // the same numbers as the sample whose records form the floor.
    Chance::seed(1);
    FightConfigModel* config = FightConfigModel::create();
    config->set_attacker(sideOf(attackers));
    config->set_defender(sideOf(defenders));
    Fight* fight = Fight::create(config);
    fight->set_isAuto(true);
    while (!fight->isOver()) fight->step();
    fight->finish(fight->result());
    return fight;
}

}  // namespace

int main() {
    const Bench::Phone phone;
    Files::setPackageRoot(Testing::packageFolder());
    const Json::Value sides = parseJson(Files::read("Tests/regiment.json").value_or("")).value_or(Json::Value{});
    const Retained<ObjectMap> attackers = lineupOf(sides[0]);
    const Retained<ObjectMap> defenders = lineupOf(sides[1]);

    const Fight* sample = play(attackers, defenders);
    Json::Value written = generateFightReport(*sample);
    // Appending an empty value yields a reference to the new array element, which the record then
    // fills in place.
    for (const FightRecordBase* record : sample->records()) record->toJson(written["records"].append({}));

    const auto battle = [&] {
        Bench::DoNotOptimize(generateFightReport(*play(attackers, defenders)));
        // The drain belongs to the timed work, so its cost counts as part of the battle.
        FramePool::drain();
    };
    Bench::compareTimes("the rules of a battle of six against six", 2, battle, [&] {
        const std::string text = Json::FastWriter{}.write(written);
        const std::unique_ptr<Json::CharReader> reader{Json::CharReaderBuilder{}.newCharReader()};
        Json::Value parsed;
        reader->parse(text.data(), text.data() + text.size(), &parsed, nullptr);
    });
    Bench::note("records in that battle", written["records"].size(), "");
    // The best time is turned into a rate: 0.002 seconds a battle would give 500 a second.
    Bench::note("battles without a scene", 1 / Bench::secondsOf(battle), "a second");
    return Bench::exitCode();
}
