/*
 * Sends the requests that change a piece of equipment and writes the replies back into the same
 * object. Except for train, they go through requestUpdate, which re-reads the piece from the reply
 * and passes on null when that fails. A training result is only held on the piece as pending until
 * saveTrain has the server apply it.
 */
#include "core/tables/DataManager.h"
#include "game/equipment/EquipmentModel.h"
#include "game/equipment/EquipmentTables.h"
#include "game/player/conditions/ConditionList.h"
#include "net/NetworkManager.h"

namespace Quillmoor {
namespace {

// A null piece replaces the number with kIncomplete and empties the message, whatever the reply
// said.
void report(const EquipmentModel::Callback& done, EquipmentModel* piece, int number, const NetworkResponse& reply) {
    if (done) done(piece, piece ? number : Network::Code::kIncomplete, piece ? reply.message() : "");
}

}  // namespace

void EquipmentModel::requestUpdate(const std::string& path,
                                   std::function<void(EquipmentModel*, const NetworkResponse&)> done) {
    // Holding a reference keeps the piece alive until the reply arrives, even if it has left the
    // equipment cache meanwhile.
    const auto onReply = [piece = Retained{this}, done = std::move(done)](NetworkResponse* reply) {
        // `done` is called unchecked, so a caller must pass a real function. The lambdas in the
        // methods below meet this, and the outer callback is tested for being empty further in.
        done(piece->initWithJson(reply->data()["equipment"]) ? piece.get() : nullptr, *reply);
    };
    NetworkManager::getInstance()->get(path, {{"eid", id()}}, onReply);
}

void EquipmentModel::operation(Callback done, const std::string& path) {
    requestUpdate(path, [done = std::move(done)](EquipmentModel* piece, const NetworkResponse& reply) {
        report(done, piece, reply.code(), reply);
    });
}

void EquipmentModel::quickUpgrade(Callback done) {
    requestUpdate("equipment/upgradeall",
                  [done = std::move(done)](EquipmentModel* piece, const NetworkResponse& reply) {
                      report(done, piece, reply.data()["gold"].integer(), reply);
                  });
}

void EquipmentModel::train(const std::string& type,
                           std::function<void(PropertyModel* result, const std::string& message)> done) {
    const auto onReply = [piece = Retained{this}, type, done = std::move(done)](NetworkResponse* reply) {
        const JsonView result = reply->data()["xiLian"];
        if (result.isNull()) {
            if (done) done(nullptr, "洗练失败");
            return;
        }
        piece->setTempXiLian(PropertyModel::createWithJson(result));
        // The cost is executed only once a result has arrived, so a failed training skips it, and
        // before the callback, which can then rely on it being done.
        if (const auto* price = findRow<EquipmentForgeCost>(type); price && price->cost()) price->cost()->execute();
        if (done) done(piece->tempXiLian(), reply->message());
    };
    NetworkManager::getInstance()->get("equipment/train", {{"eid", id()}, {"type", type}}, onReply);
}

void EquipmentModel::saveTrain(std::function<void(EquipmentModel* piece, const std::string& message)> done) {
    requestUpdate("equipment/trainsave", [done = std::move(done)](EquipmentModel* piece, const NetworkResponse& reply) {
        // Reading the reply replaces a pending result only when the record brings another one, so
        // the saved one has to be dropped here.
        if (piece) piece->setTempXiLian(nullptr);
        if (done) done(piece, piece ? reply.message() : "");
    });
}

}  // namespace Quillmoor
