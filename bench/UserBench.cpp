/*
 * Times the reading of a large user record against a bare parse of its text, then the reading and
 * sorting of 1,000 pets or pieces against 100. The inputs are built beforehand from the sample
 * player's own records, so building them is not part of the measured time.
 */
#include <json/reader.h>

#include "Figure.h"
#include "Phone.h"
#include "engine/io/Files.h"
#include "game/equipment/EquipmentCache.h"
#include "game/pets/PetBagModel.h"
#include "game/player/UserModel.h"
#include "server/Server.h"
#include "support/Folders.h"

using namespace Quillmoor;

namespace {

/// The advanced sample player, with copies of its pets up to that count.
std::string recordText(Json::Value player, unsigned petCount) {
    // Takes the samples out and leaves an empty list to fill. There must be at least one sample,
    // since their number is the divisor below.
    const Json::Value samples = std::exchange(player["petList"], Json::arrayValue);
    for (unsigned number = 0; number < petCount; ++number) {
        // Goes round the samples: with 8 of them, pet 10 is a copy of sample 2.
        Json::Value& pet = player["petList"].append(samples[number % samples.size()]);
        pet["id"] = std::to_string(number);
        // Only the first copy of each sample keeps its own "up".
        if (number >= samples.size()) pet["up"] = 0;
    }
    return compactJson(player);
}

void readAndSort(const std::string& text) {
    Bench::DoNotOptimize(UserModel::createWithString(text)->petBag()->sortedPetList());
    FramePool::drain();
}

Json::Value pieces(const Json::Value& samples, unsigned count) {
    Json::Value data;
    for (unsigned number = 0; number < count; ++number) {
        // The first append turns the null into an array. Every piece gets its own id, since copies
        // of a sample would otherwise share one.
        data["equipments"].append(samples[number % samples.size()])["id"] = std::to_string(number);
    }
    return data;
}

void readAndSortPieces(const Json::Value& data) {
    EquipmentCache::getInstance()->initWithJson(data);
    Bench::DoNotOptimize(EquipmentCache::getInstance()->getEquipmentsByType(1, true));
    EquipmentCache::getInstance()->clearData();
    FramePool::drain();
}

}  // namespace

int main() {
    const Bench::Phone phone;
    Files::setPackageRoot(Testing::packageFolder());
    Sandbox::Server server;
    const Json::Value player = server.player(server.signIn("advanced").uid);
    const std::string thousand = recordText(player, 1000);
    const std::string hundred = recordText(player, 100);

    Bench::compareTimes(
        "read a user record of 1,000 pets", 4,
        [&] {
            Bench::DoNotOptimize(UserModel::createWithString(thousand));
            FramePool::drain();
        },
        [&] {
            const std::unique_ptr<Json::CharReader> reader{Json::CharReaderBuilder{}.newCharReader()};
            Json::Value record;
            reader->parse(thousand.data(), thousand.data() + thousand.size(), &record, nullptr);
        });
    // The inputs differ tenfold, so the quotient shows how the cost grows: linear work gives about
    // 10, n log n work 10 * 3 / 2 = 15, quadratic work about 100.
    Bench::compareTimes(
        "read and sort ten times the pets", 15, [&] { readAndSort(thousand); }, [&] { readAndSort(hundred); });

    const Json::Value thousandPieces = pieces(player["equipments"], 1000);
    const Json::Value hundredPieces = pieces(player["equipments"], 100);
    Bench::compareTimes(
        "read and sort ten times the pieces", 15, [&] { readAndSortPieces(thousandPieces); },
        [&] { readAndSortPieces(hundredPieces); });
    return Bench::exitCode();
}
