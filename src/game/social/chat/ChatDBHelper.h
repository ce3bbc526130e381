#pragma once

#include "core/storage/BasicDBHelper.h"

namespace Quillmoor {

/// Keeps private `ChatModel`s in the table "chat". Any other record is refused.
class ChatDBHelper : public BasicDBHelper {
public:
    bool insert(BasicModel* record) override;
    /// Stores whether the message has been read.
    bool update(BasicModel* record) override;
    /// The newest first.
    Records queryByCondition(const std::string& condition, const SqlValues& values, int limit) override;
    bool remove(const std::string& condition, const SqlValues& values) override;

private:
    static const Table kTable;
};

}  // namespace Quillmoor
