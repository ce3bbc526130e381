#pragma once

#include "core/storage/BasicDBHelper.h"

namespace Quillmoor {

/// Keeps `FriendModel`s in the table "user", a row for each contact and owner. Any other record is refused.
class FriendDBHelper : public BasicDBHelper {
public:
    bool insert(BasicModel* record) override;
    /// Inserts a contact that has no row yet.
    bool update(BasicModel* record) override;
    bool updateSessionTime(BasicModel* record);
    /// The oldest chat first.
    Records queryByCondition(const std::string& condition, const SqlValues& values, int limit) override;
    bool remove(const std::string& condition, const SqlValues& values) override;

private:
    static const Table kTable;
};

}  // namespace Quillmoor
