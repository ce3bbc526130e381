/*
 * Reads the rows of three wording tables and fills in the "%s" slots of mail templates and
 * notices. Both generateContent methods share one helper, which works from left to right and
 * leaves the stored wording unchanged, so a row can be filled any number of times.
 */
#include "game/social/mail/MailTables.h"

namespace Quillmoor {
namespace {

/// No formatter is fit for this: the wording is downloaded, and may hold any other "%".
std::string fillSlots(std::string_view wording, const std::vector<std::string>& values) {
    constexpr std::string_view kSlot = "%s";
    std::string text;
    for (const std::string& value : values) {
        // With "%s beat %s by 5%" and the values "A" and "B", the first pass appends "A", the
        // second " beat B", and the rest, " by 5%", is appended after the loop.
        const std::size_t slot = wording.find(kSlot);
        if (slot == std::string_view::npos) break;
        text.append(wording.substr(0, slot)).append(value);
        // Only the view moves on, past the slot. The value is already in the result and is not
        // searched again, so a "%s" inside a value stays as it is.
        wording.remove_prefix(slot + kSlot.size());
    }
    // Whatever follows the last filled slot, or the whole wording when there were no values or no
    // slots.
    return text.append(wording);
}

}  // namespace

bool MailTemplateModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    sender_ = row["sender"].text();
    // Kept as the number found in "type", not reduced to a yes or no.
    isAuto_ = row["type"].integer();
    title_ = row["title"].text();
    info_ = row["describe"].text();
    return true;
}

std::string MailTemplateModel::generateContent(const std::vector<std::string>& values) const {
    return fillSlots(info_, values);
}

bool NoticeModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    pid_ = row["pid"].text();
    condition_ = row["condition"].text();
    cycle_ = row["cycle"].integer();
    cycletimes_ = row["cycletimes"].integer();
    des_ = row["des"].text();
    return true;
}

std::string NoticeModel::generateContent(const Json::Value& values) const {
    return fillSlots(des_, JsonView{values}.texts());
}

bool SystemNotificationModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    date_ = row["date"].text();
    title_ = row["title"].text();
    content_ = row["inform"].text();
    return true;
}

}  // namespace Quillmoor
