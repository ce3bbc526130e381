#pragma once

#include "screens/battle/effects/EffectModel.h"

namespace Quillmoor {

/// Plays one layer of an effect group on some pets. Its pictures are placed in the space that it has at that moment,
/// which is the screen's as long as it has no parent.
class EffectSprite : public Creatable<EffectSprite, Node>, public ActionNode {
public:
    /// Null when the layer's pictures cannot be loaded.
    static EffectSprite* createWithModel(EffectModel* model);
    bool initWithModel(EffectModel* model);

    EffectModel* model() const { return model_; }
    bool isParticle() const { return !particleFile_.empty(); }

    struct Step {
        Vec2 offset;
        double seconds;
    };
    /// The flight; empty when there is none.
    const std::vector<Step>& track() const { return track_; }

    void setTargetPets(const std::vector<PetSprite*>& targets);

    /// Null without a flight.
    Action* actionOfMove();
    /// As often as the layer says, which may be for ever. Null without targets.
    Action* animation();
    /// The same, but once in place of for ever: for whoever waits for it.
    Action* finiteAnimation();
    /// A still of the layer at that frame of its group.
    void showFrameOfIndex(int frame);

    Vec2 offset() const { return model_->offset(); }
    void setOffset(Vec2 offset);
    Size getContentSize() const override;
    /// Of the pictures.
    void setAnchorPoint(Vec2 anchor) override;

private:
    bool reload();
    bool loadFrames(const std::string& stem, const std::string& sheet);
    void refreshPosition();
    Node* makeDisplay() const;
    Vec2 placeOfDisplay(const PetSprite& target) const;
    Vec2 scaleOfDisplay(const PetSprite& target) const;
    void stretchBeam();
    void refreshTrack();
    void followTrackFile();
    Vec2 startPoint() const;
    Action* flight(Node* display);
    Action* repeated(int times);

    Retained<EffectModel> model_;
    AnimationSprite::Frames frames_;
    std::string particleFile_;
    /// Only while the layer is being placed: a buff's visual is a child of its own target.
    std::vector<PetSprite*> targets_;
    std::vector<Step> track_;
};

}  // namespace Quillmoor
