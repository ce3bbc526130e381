#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

/// One kind of catch on the hunt panel, with the player's counts of it. The counts come with the login.
class HuntRecordModel : public Record<HuntRecordModel> {
public:
    static std::string getModelCacheFileName() { return "huntrecord"; }

    bool initWithJson(const Json::Value& value) override;

    int todayCount() const { return todayCount_; }
    void set_todayCount(int count) { todayCount_ = count; }
    int totalCount() const { return totalCount_; }
    void set_totalCount(int count) { totalCount_ = count; }
    /// The word the count is shown with.
    const std::string& unit() const { return unit_; }
    void set_unit(std::string unit) { unit_ = std::move(unit); }
    const std::string& icon() const { return icon_; }
    void set_icon(std::string icon) { icon_ = std::move(icon); }

private:
    int todayCount_ = 0;
    int totalCount_ = 0;
    std::string unit_;
    std::string icon_;
};

/// A hint line of the hunt panel.
class HuntTipModel : public Record<HuntTipModel> {
public:
    static std::string getModelCacheFileName() { return "hunttip"; }

    bool initWithJson(const Json::Value& value) override;

    const std::string& tip() const { return tip_; }
    void set_tip(std::string tip) { tip_ = std::move(tip); }

private:
    std::string tip_;
};

/// A navigation tag of the hunt panel: a kind of place that the player can look for.
class HuntNavitagModel : public Record<HuntNavitagModel> {
public:
    static std::string getModelCacheFileName() { return "navitag"; }

    bool initWithJson(const Json::Value& value) override;

    const std::string& type() const { return type_; }
    void set_type(std::string type) { type_ = std::move(type); }
    /// The place type that the tag stands for.
    int poiType() const { return poiType_; }
    void set_poiType(int type) { poiType_ = type; }
    int sort() const { return sort_; }
    void set_sort(int sort) { sort_ = sort; }
    const std::string& bgpic() const { return bgpic_; }
    void set_bgpic(std::string picture) { bgpic_ = std::move(picture); }

private:
    std::string type_;
    int poiType_ = 0;
    int sort_ = 0;
    std::string bgpic_;
};

}  // namespace Quillmoor
