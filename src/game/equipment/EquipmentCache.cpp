/*
 * Keeps the player's equipment in one map by id and answers questions about it. Server replies
 * fill the map through initWithJson and addEquipment, and the queries over the pieces hand a
 * filter to select and sort the result where order matters. Moves go through setPosition, which
 * changes the piece at once and notes its id; uploadEquipmentPositionInfo later sends the current
 * position of the noted pieces. Since addEquipment turns null away, the filters can take each
 * stored piece by reference.
 */
#include "game/equipment/EquipmentCache.h"

#include "core/tables/DataManager.h"
#include "core/utils/Text.h"
#include "game/equipment/EquipmentModel.h"
#include "game/equipment/EquipmentSuits.h"
#include "game/equipment/EquipmentTables.h"
#include "game/equipment/EquipmentTemplateModel.h"
#include "game/pets/PetBagModel.h"
#include "game/player/CurrentUser.h"
#include "net/NetworkManager.h"

namespace Quillmoor {
namespace {

// Indexed by type minus one, so the order must follow the types 1 to 4.
constexpr std::array kDefaultTemplates{"200011", "200012", "200013", "200014"};
constexpr int kAnyPosition = -1;

// A piece without a template counts as type 0, which matches none of the types from 1 up.
int typeOf(const EquipmentModel& piece) {
    return piece.equipment() ? piece.equipment()->type() : 0;
}

int qualityOf(const EquipmentModel& piece) {
    return piece.equipment() ? piece.equipment()->quality() : 0;
}

template <class Key>
EquipmentCache::Pieces sortedBy(Key keyOf, EquipmentCache::Pieces pieces) {
    // Keys are compared with less-than, so a key may be a number or a tuple, and tuples are
    // ordered by their first differing member. The sort is not stable: pieces with equal keys may
    // come out in any order.
    std::ranges::sort(pieces, {}, [&keyOf](const EquipmentModel* piece) { return keyOf(*piece); });
    return pieces;
}

}  // namespace

// The result is a list of its own, so callers can move pieces to other positions while they go
// through it.
template <class Filter>
EquipmentCache::Pieces EquipmentCache::select(Filter accepts) const {
    Pieces pieces;
    for (const auto& [id, piece] : arsenal_) {
        if (accepts(*piece)) pieces.push_back(piece);
    }
    return pieces;
}

bool EquipmentCache::initWithJson(const Json::Value& data) {
    const JsonView records = JsonView{data}["equipments"];
    if (records.isNull()) return false;
    // Clearing has to wait until the check above has passed, or a reply without the list would
    // wipe the old pieces.
    arsenal_.clear();
    for (const JsonView record : records) addEquipment(EquipmentModel::createWithJson(record));
    return true;
}

void EquipmentCache::addEquipment(EquipmentModel* piece) {
    // A piece with a known id takes the place of the earlier one, so no id is held twice.
    if (piece && piece->equipment()) arsenal_[piece->id()] = piece;
}

void EquipmentCache::clearData() {
    arsenal_.clear();
    isReady_ = false;
}

void EquipmentCache::setPosition(EquipmentModel* piece, int position) {
    if (!piece) return;
    // The upload sends only noted ids. A move made with EquipmentModel::set_position alone is not
    // noted here and would stay on the device.
    positionChangedIds_.insert(piece->id());
    piece->set_position(position);
}

void EquipmentCache::exchangePosition(EquipmentModel* first, EquipmentModel* second) {
    if (!first || !second) return;
    // Saved because the next call overwrites it. With positions 2 and 5, the first piece goes to 5
    // and the second then gets the saved 2.
    const int firstPosition = first->position();
    setPosition(first, second->position());
    setPosition(second, firstPosition);
}

void EquipmentCache::exchangeAllAtPostion(int first, int second) {
    // Both groups are looked up before their own pieces move, and this one before any move at all.
    // Looked up later, it would also hold the pieces just brought over from the second position
    // and send them straight back.
    const Pieces atFirst = getByPosition(first);
    for (EquipmentModel* piece : getByPosition(second)) setPosition(piece, first);
    for (EquipmentModel* piece : atFirst) setPosition(piece, second);
}

EquipmentModel* EquipmentCache::getById(const std::string& id) const {
    const auto found = arsenal_.find(id);
    return found != arsenal_.end() ? found->second.get() : nullptr;
}

EquipmentCache::Pieces EquipmentCache::getAllEquipments() const {
    return select([](const EquipmentModel&) { return true; });
}

EquipmentCache::Pieces EquipmentCache::getEquipmentsByTemplateId(const std::string& templateId) const {
    return select([&](const EquipmentModel& piece) { return piece.templateId() == templateId; });
}

EquipmentCache::Pieces EquipmentCache::getByPosition(int position) const {
    // Unworn pieces share position 0, so without this line they would come back as if they were
    // one outfit.
    if (position == 0) return {};
    return sortedBy(typeOf, select([=](const EquipmentModel& piece) { return piece.position() == position; }));
}

// If several pieces match, the one that select met first is returned.
EquipmentModel* EquipmentCache::getByPositionAndType(int position, int type) const {
    const Pieces pieces =
        select([=](const EquipmentModel& piece) { return piece.position() == position && typeOf(piece) == type; });
    return pieces.empty() ? nullptr : pieces.front().get();
}

EquipmentCache::Pieces EquipmentCache::getEquipmentsByType(int type, bool sorted) const {
    const auto bestUnwornFirst = [](const EquipmentModel& piece) {
        // Tuples sort upwards, so position 0 leads, and the minus signs put high quality and high
        // stairs first: an unworn piece of quality 4 gives (0, -4, ...) and comes before (0, -3,
        // ...). Widening to 64 bits first keeps the negation from overflowing.
        return std::tuple{piece.position(), -std::int64_t{qualityOf(piece)}, -std::int64_t{piece.stair()}};
    };
    Pieces pieces = select([=](const EquipmentModel& piece) { return typeOf(piece) == type; });
    return sorted ? sortedBy(bestUnwornFirst, std::move(pieces)) : pieces;
}

EquipmentCache::Pieces EquipmentCache::getEquipmentsForDecomposition() const {
    const auto cheapestFirst = [](const EquipmentModel& piece) {
        // Level, stair and template id only break ties in quality. The id is compared as a number,
        // because as text "10" would come before "9".
        return std::tuple{qualityOf(piece), piece.level(), piece.stair(), Utils::String::toInt(piece.templateId())};
    };
    return sortedBy(cheapestFirst, select([](const EquipmentModel& piece) { return piece.position() == 0; }));
}

bool EquipmentCache::canChange(int type, int quality) const {
    const auto isBetter = [=](const EquipmentModel& piece) {
        // The comparison is strict, so a spare piece of equal quality is no reason to change.
        return piece.position() == 0 && typeOf(piece) == type && qualityOf(piece) > quality;
    };
    return !select(isBetter).empty();
}

bool EquipmentCache::canChangeAt(int position) const {
    for (int type = 1; type <= EquipmentTemplateModel::kTypeCount; ++type) {
        // An empty slot counts as quality 0, so an unworn piece of that type with any quality
        // above 0 is an improvement. Position 0 has no worn pieces and is treated as all empty
        // slots.
        const EquipmentModel* worn = position != 0 ? getByPositionAndType(position, type) : nullptr;
        if (canChange(type, worn ? qualityOf(*worn) : 0)) return true;
    }
    return false;
}

bool EquipmentCache::canChange() const {
    const PetBagModel* bag = currentPetBag();
    // Without a bag the loop does not run and the answer is false. Positions without a pet are
    // passed over, even if a better piece lies ready for them.
    for (int position = 1; bag && position <= PetBagModel::kLineupSize; ++position) {
        if (bag->getByPosition(position) && canChangeAt(position)) return true;
    }
    return false;
}

int EquipmentCache::canUpgradeCount(int position) const {
    return countWorn(position, &EquipmentModel::canUpgrade);
}

int EquipmentCache::canAdvanceCount(int position) const {
    // Numbers below -1 are raised to -1, so -5 also counts over all positions.
    return countWorn(std::max(position, kAnyPosition), &EquipmentModel::canAdvance);
}

int EquipmentCache::countWorn(int position, bool (EquipmentModel::*test)() const) const {
    const auto counts = [=](const EquipmentModel& piece) {
        // With -1 the first check lets each piece through, and armedTo alone decides whether a pet
        // wears it. The test comes last, so it runs only on worn pieces.
        return (position == kAnyPosition || piece.position() == position) && piece.armedTo() && (piece.*test)();
    };
    return static_cast<int>(select(counts).size());
}

EquipmentModel* EquipmentCache::defaultEquipmentAtPosition(int type) const {
    // Type 3 reads index 2, which is "200013", and gives a piece at stair 0 and level 0. The range
    // check keeps the index inside the array.
    if (type >= 1 && type <= std::ssize(kDefaultTemplates))
        return EquipmentModel::createWithTemplate(kDefaultTemplates[type - 1], 0, 0);
    logLine("defaultEquipmentAtPosition: 装备位置错误，pos=%d, [1-4 is valid]", type);
    return nullptr;
}

RetainedVector<EquipmentRebuildModel> EquipmentCache::getAllRebuildPropery() const {
    return DataManager::getInstance()->getAll<EquipmentRebuildModel>();
}

EquipmentCache::Pieces EquipmentCache::initFirendEquipmentWithString(const std::string& text) const {
    const Json::Value records = parseJson(text).value_or(Json::Value{});
    Pieces pieces;
    for (const JsonView record : JsonView{records}) {
        // Records that give no piece are dropped, so callers need not expect null in the list.
        if (EquipmentModel* piece = EquipmentModel::createWithJson(record)) pieces.emplace_back(piece);
    }
    return pieces;
}

EquipmentSuitModel* EquipmentCache::getEquipmentSuit(EquipmentModel* /*piece*/) const {
    return EquipmentSuitModel::create();
}

void EquipmentCache::downloadEquipments(std::function<void(bool succeeded, const std::string& message)> done) {
    NetworkManager::getInstance()->get("equipment/all", {}, [this, done = std::move(done)](NetworkResponse* reply) {
        const bool hasData = !reply->data().isNull();
        // An accepted reply that lists nothing says that the player has nothing.
        if (hasData && reply->code() == Network::Code::kSuccess) arsenal_.clear();
        // When "equipments" is missing this returns false and changes nothing: after a refused
        // reply the old pieces stay, and after an accepted one the map stays empty, as cleared
        // above.
        const bool succeeded = initWithJson(reply->data());
        if (hasData) isReady_ = true;
        if (done) done(succeeded, hasData ? reply->message() : "");
    });
}

void EquipmentCache::buyEquipment(int type, int position,
                                  std::function<void(EquipmentModel* piece, const std::string& message)> done) {
    const auto onReply = [this, done = std::move(done)](NetworkResponse* reply) {
        // Null when the reply holds no readable piece. addEquipment then ignores it, and the
        // callback gets a fixed failure text in place of the server's message.
        EquipmentModel* piece = EquipmentModel::createWithJson(reply->data()["equipment"]);
        if (!piece) logLine("buy equipment failed");
        addEquipment(piece);
        if (done) done(piece, piece ? reply->message() : "购买失败");
    };
    NetworkManager::getInstance()->get("equipment/buy", {{"type", type}, {"position", position}}, onReply);
}

void EquipmentCache::uploadEquipmentPositionInfo(
    std::function<void(const Arsenal& arsenal, int code, const std::string& message)> done) {
    // Each entry is a pair of id and present position, such as ["17", 2]. A piece that was moved
    // several times is sent once, with its last position.
    Json::Value changes{Json::arrayValue};
    for (const std::string& id : positionChangedIds_) {
        const EquipmentModel* piece = getById(id);
        // A noted piece may have left the map since, through removeEquipment or clearData, and
        // then has no position to send.
        if (!piece) continue;
        Json::Value& change = changes.append(Json::arrayValue);
        change.append(id);
        change.append(piece->position());
    }
    // The reply alters neither the map nor the noted ids; the callback sees the map as it stands
    // when the reply arrives.
    const auto onReply = [this, done = std::move(done)](NetworkResponse* reply) {
        const bool hasData = !reply->data().isNull();
        if (done) done(arsenal_, hasData ? reply->code() : Network::Code::kIncomplete, hasData ? reply->message() : "");
    };
    NetworkManager::getInstance()->get("equipment/positionChange", {{"changeList", compactJson(changes)}}, onReply);
}

}  // namespace Quillmoor
