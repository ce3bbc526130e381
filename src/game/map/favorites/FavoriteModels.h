#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

/// A place that the player keeps to travel back to. Its id is the server's.
class FavoritePlaceModel : public Record<FavoritePlaceModel> {
public:
    bool initWithJson(const Json::Value& value) override;

    /// The name that the player gave it.
    const std::string& poiName() const { return poiName_; }
    double latitude() const { return latitude_; }
    double longitude() const { return longitude_; }
    const std::string& province() const { return province_; }
    const std::string& city() const { return city_; }
    /// The address of the map picture taken when it was saved.
    const std::string& snapshot() const { return snapshot_; }
    void set_snapshot(std::string snapshot) { snapshot_ = std::move(snapshot); }
    /// Ids of `FavoriteTagModel` rows, in the server's order.
    const std::vector<std::string>& tags() const { return tags_; }
    void set_tags(std::vector<std::string> tags) { tags_ = std::move(tags); }
    void addFavoriteTag(std::string tag) { tags_.push_back(std::move(tag)); }
    void clearFavoriteTags() { tags_.clear(); }

private:
    std::string poiName_;
    double latitude_ = 0;
    double longitude_ = 0;
    std::string province_;
    std::string city_;
    std::string snapshot_;
    std::vector<std::string> tags_;
};

/// A label that a favourite place can carry.
class FavoriteTagModel : public Record<FavoriteTagModel> {
public:
    static std::string getModelCacheFileName() { return "tag"; }

    bool initWithJson(const Json::Value& value) override;

    /// The picture behind the label.
    const std::string& icon() const { return icon_; }
    int sort() const { return sort_; }

private:
    std::string icon_;
    int sort_ = 0;
};

}  // namespace Quillmoor
