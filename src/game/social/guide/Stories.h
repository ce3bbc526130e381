#pragma once

#include "core/records/BasicModel.h"
#include "engine/base/Geometry.h"

namespace Quillmoor {

class ObjectVector;

/// Somebody who speaks in the dialogues. The rows "1" and "2" are the player's own portraits.
class StoryRoleModel : public Record<StoryRoleModel> {
public:
    static std::string getModelCacheFileName() { return "expression"; }

    bool initWithJson(const Json::Value& value) override;

    const std::string& imageName() const { return imageName_; }
    const std::string& image() const { return image_; }
    Vec2 position() const { return position_; }

private:
    std::string imageName_;
    std::string image_;
    Vec2 position_;
};

/// What the lines of every dialogue table have: who says what, with which face, on which side.
class SpokenLine : public BasicModel {
public:
    /// The id of the speaker; "0" is the player.
    const std::string& role() const { return role_; }
    const std::string& expression() const { return expression_; }
    int position() const { return position_; }
    bool isLeft() const { return position_ == kLeft; }
    const std::string& dialog() const { return dialog_; }

    /// Null when the table lacks the speaker.
    StoryRoleModel* roleModel() const;
    /// The speaker's face for this line; empty when there is no such picture.
    std::string expressionImage() const;

protected:
    static constexpr int kLeft = 1;

    void readLine(JsonView row, int usualPosition);

private:
    std::string role_;
    std::string expression_;
    int position_ = 0;
    std::string dialog_;
};

/// A line that explains a battle.
class BattleGuideModel : public Record<BattleGuideModel, SpokenLine> {
public:
    static std::string getModelCacheFileName() { return "battleguide"; }

    bool initWithJson(const Json::Value& value) override;

    int type() const { return type_; }
    const std::string& scene() const { return scene_; }

private:
    int type_ = 0;
    std::string scene_;
};

/// A line of the story before or after a battle.
class StoryModel : public Record<StoryModel, BattleGuideModel> {
public:
    static std::string getModelCacheFileName() { return "story"; }
    /// The lines of one story, by their ids as texts: "10" comes before "9".
    static ObjectVector* getModelsByPid(const std::string& pid);

    bool initWithJson(const Json::Value& value) override;

    const std::string& pid() const { return pid_; }

private:
    std::string pid_;
};

/// A line of a mission's dialogue.
class MissionStoryModel : public Record<MissionStoryModel, SpokenLine> {
public:
    static std::string getModelCacheFileName() { return "missionstory"; }
    /// Ordered like a battle's story.
    static ObjectVector* getModelsByPid(const std::string& pid);

    bool initWithJson(const Json::Value& value) override;

    const std::string& pid() const { return pid_; }

protected:
    std::string pid_;
};

/// A line of the dialogue of a guide step, whose id is its `pid`.
class GuideStoryModel : public Record<GuideStoryModel, MissionStoryModel> {
public:
    static std::string getModelCacheFileName() { return "guidestory"; }
    /// Ordered like a battle's story.
    static ObjectVector* getModelsByPid(const std::string& guideId);

    bool initWithJson(const Json::Value& value) override;
};

/// The explanation of a feature.
class ShuoMingModel : public Record<ShuoMingModel> {
public:
    static std::string getModelCacheFileName() { return "caption"; }

    bool initWithJson(const Json::Value& value) override;

    const std::string& title() const { return title_; }
    const std::string& inform() const { return inform_; }

private:
    std::string title_;
    std::string inform_;
};

}  // namespace Quillmoor
