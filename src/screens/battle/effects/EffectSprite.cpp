/*
 * Plays one effect layer on the battlefield, from picture frames or a particle file.
 * `createWithModel` loads the pictures; `setTargetPets` then builds the display nodes and the
 * steps of the flight, and has to come before `animation` and `actionOfMove`, which return null
 * without them. Places are taken from the pets at that moment, so a pet that moves later does not
 * pull the effect along. `showFrameOfIndex` shows a single moment without running actions. The
 * setters for offset and anchor write to the shared model as well as to the displays.
 */
#include "screens/battle/effects/EffectSprite.h"

#include <numbers>
#include <span>

#include "core/config/Config.h"
#include "core/tables/DataManager.h"
#include "core/utils/EncryptManager.h"
#include "engine/actions/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/io/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/pets/PetModel.h"
#include "game/pets/tables/RaceModel.h"
#include "screens/battle/Stagecraft.h"
#include "screens/battle/effects/EffectTrackManager.h"

namespace Quillmoor {
namespace {

constexpr int kInFront = 10000;
constexpr double kTenth = 0.1;
/// The flights' pictures were drawn for headings made with it.
constexpr double kRoughPi = 3.14;

/// In the screen's space.
Vec2 pointOf(const PetSprite& pet, PetSkeleton point) {
    return (pet.parent() ? pet.parent()->toWorld(pet.position()) : pet.position()) + pet.getSkeletonPosition(point);
}

float degreesOf(Vec2 direction, double pi) {
    // The sign is turned round: straight up, (0, 1), gives -90 with the exact pi and about -90.05
    // with `kRoughPi`.
    return static_cast<float>(-std::atan2(direction.y, direction.x) * 180 / pi);
}

}  // namespace

EffectSprite* EffectSprite::createWithModel(EffectModel* model) {
    return makeIf<EffectSprite>([model](EffectSprite& sprite) { return sprite.initWithModel(model); });
}

bool EffectSprite::initWithModel(EffectModel* model) {
    model_ = model;
    setCascadesColor(true);
    return model && reload();
}

bool EffectSprite::reload() {
    std::string stem = model_->id();
    // Sheets use a flat name: the id "fire/hit" looks for "fire_hit.plist". The particle file
    // below keeps the id as it is.
    std::ranges::replace(stem, '/', '_');
    const std::string sheet = Stagecraft::findOptional(ResourceKind::BattleEffect, stem + ".plist");
    // A sheet that exists settles the matter; if it then fails to load, the particle file is not
    // tried.
    if (!sheet.empty()) return loadFrames(stem, sheet);

    particleFile_ = DataManager::getInstance()->getResourceInBundle(ResourceKind::BattleEffect,
                                                                    formatText("../粒子/%s.plist", model_->id()));
    return Files::exists(particleFile_);
}

bool EffectSprite::loadFrames(const std::string& stem, const std::string& sheet) {
    const std::string picture = sheet.substr(0, sheet.rfind(".plist")) + ".png.gc";
    Texture* texture = EncryptManager::getInstance()->loadTexture(picture);
    if (!texture) {
        logLine("[Error] 技能加载失败: %s", picture);
        return false;
    }
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    // The sheet has to be in the cache before the search below. There the number of frames found
    // is also the next number to look for, so the search starts at 000 and ends at the first gap:
    // with 000, 001 and 003, two frames are kept.
    cache->addSheet(sheet, texture);
    while (SpriteFrame* frame = cache->find(formatText("%s/%03d", stem, frames_.size()))) frames_.emplace_back(frame);
    return !frames_.empty();
}

void EffectSprite::setTargetPets(const std::vector<PetSprite*>& targets) {
    targets_ = targets;
    if (!targets_.empty()) refreshPosition();
    // The pets are plain pointers that this sprite does not own, so they are let go once the
    // displays and the track are worked out. An empty list leaves the earlier displays standing.
    targets_.clear();
}

void EffectSprite::refreshPosition() {
    removeAllChildren();
    // Three targets give three displays for `EachTarget`, but one, on the first pet, for the other
    // kinds.
    const int count = model_->target() == EffectTarget::EachTarget ? static_cast<int>(targets_.size()) : 1;
    for (int index = 0; index < count; ++index) {
        Node* display = makeDisplay();
        if (!display) continue;
        const Vec2 scale = scaleOfDisplay(*targets_[index]);
        display->setAnchorPoint(model_->anchor());
        display->setPosition(placeOfDisplay(*targets_[index]) + model_->offset());
        display->setScale(scale.x, scale.y);
        addChild(display, 0, index);
    }
    // Only the sign of the model's order matters: 1 and 50 both end at `kInFront`.
    setLocalZOrder(model_->zOrder() > 0 ? kInFront : 0);
    // The beam replaces the scale and position set in the loop, so it must come after the displays
    // are added.
    if (model_->isLightEffect() && targets_.size() >= 2 && !isParticle()) stretchBeam();
    refreshTrack();
}

Node* EffectSprite::makeDisplay() const {
    if (!isParticle()) return AnimationSprite::createWithFrames(frames_);
    Node* particles = ParticleSystem::create(particleFile_);
    if (particles) particles->setContentSize({100, 100});
    return particles;
}

Vec2 EffectSprite::placeOfDisplay(const PetSprite& target) const {
    if (model_->target() != EffectTarget::Side) return toLocal(pointOf(target, model_->petSkeleton()));
    const auto place = [&target](int slot) { return Stagecraft::placeOf(target.isFront(), slot); };
    // The middle of the side is the mean of its slots 0 to 2, whichever of its pets is the target.
    return (place(0) + place(1) + place(2)) / 3.0F;
}

Vec2 EffectSprite::scaleOfDisplay(const PetSprite& target) const {
    const auto scale = static_cast<float>(model_->scale());
    const bool isNear = !target.isFront();
    switch (model_->target()) {
        // The back side is drawn larger: a scale of 0.5 becomes 0.6 there.
        case EffectTarget::Side: return Vec2{isNear ? scale * 1.2F : scale};
        case EffectTarget::Caster:
        case EffectTarget::FirstTarget:
        case EffectTarget::EachTarget:
            return Vec2{model_->autoScale() && target.race() ? scale * static_cast<float>(target.race()->effectScale())
                                                             : scale};
        default: break;
    }
    // `Beam` and `TowardsOthers` arrive here, where automatic scaling ignores the model's scale.
    // Without it, `TowardsOthers` is flipped vertically when the first pet stands in front.
    if (model_->autoScale()) return Vec2{1};
    return {scale, model_->target() == EffectTarget::TowardsOthers && !isNear ? -scale : scale};
}

Vec2 EffectSprite::startPoint() const {
    return pointOf(*targets_[0], model_->petSkeleton());
}

void EffectSprite::stretchBeam() {
    const Vec2 reach = pointOf(*targets_[1], PetSkeleton::Centre) - startPoint();
    for (Node* display : children()) {
        // For a beam, the x of offset and anchor are fractions of the picture's width, and the
        // part between them has to span the two pets. Offset 0.9 and anchor 0.1 of a width of 200
        // make 160, so a distance of 320 gives a scale of 2. Equal fractions would divide by zero
        // and keep 1.
        const float length = (model_->offset().x - model_->anchor().x) * display->getContentSize().width;
        display->setScale(length != 0 ? std::hypot(reach.x, reach.y) / length : 1, 1);
        display->setRotation(degreesOf(reach, std::numbers::pi));
        // The offset is not added here, as it has already gone into the length.
        display->setPosition(toLocal(startPoint()));
    }
}

void EffectSprite::refreshTrack() {
    // Clearing comes before the check, so fewer than two targets leave no flight from an earlier
    // call.
    track_.clear();
    if (targets_.size() < 2) return;
    // The target is tested before the movement, so `TowardsOthers` flies whatever its movement
    // says. It heads for the mean centre of the pets after the first, and takes as long as one run
    // of its frames.
    if (model_->target() == EffectTarget::TowardsOthers) {
        Vec2 sum{0, 0};
        for (const PetSprite* other : std::span{targets_}.subspan(1)) sum += pointOf(*other, PetSkeleton::Centre);
        const Vec2 centre = sum / static_cast<float>(targets_.size() - 1);
        track_.push_back({centre - startPoint(), static_cast<double>(frames_.size()) * Config::Animation::Interval});
    } else if (model_->movement() == EffectMovement::Straight) {
        // A fly time of 10 makes a flight of one second.
        track_.push_back({pointOf(*targets_[1], PetSkeleton::Centre) - startPoint(), model_->flyTime() * kTenth});
    } else if (model_->movement() == EffectMovement::AlongTrack) {
        followTrackFile();
    }
}

void EffectSprite::followTrackFile() {
    // A sprite without a model counts as slot 0.
    const auto slotOf = [](const PetSprite* pet) { return pet->model() ? pet->model()->position() : 0; };
    const EffectTrackModel* curve = EffectTrackManager::getInstance()->getTrack(
        model_->track(), slotOf(targets_[0]), slotOf(targets_[1]), targets_[0]->isFront());
    if (!curve) return;
    const std::vector<Vec2> points = curve->points();
    // Neighbouring points become relative steps: (0, 0), (10, 5), (30, 5) give (10, 5) and (20,
    // 0). Fewer than two points give no step.
    for (std::size_t index = 1; index < points.size(); ++index) {
        track_.push_back(
            {points[index] - points[index - 1], model_->flyTime() * kTenth / static_cast<double>(points.size())});
    }
}

Action* EffectSprite::actionOfMove() {
    if (track_.empty()) return nullptr;
    std::vector<Action*> flights;
    // Every display flies the same track at the same time, each with its own actions bound to it.
    for (Node* display : children()) flights.push_back(Actions::targeted(display, flight(display)));
    return Actions::spawn(flights);
}

Action* EffectSprite::flight(Node* display) {
    // Particles have no picture to point, and `TowardsOthers` keeps the orientation it was given.
    const bool turns = !isParticle() && model_->target() != EffectTarget::TowardsOthers;
    std::vector<Action*> steps;
    for (const Step& step : track_) {
        const float heading = degreesOf(step.offset, kRoughPi);
        // The turn is queued before its move, so the picture faces the way it is about to go.
        // Negative headings get a full turn added: -90 becomes 270.
        if (turns)
            steps.push_back(
                Actions::call([display, heading] { display->setRotation(heading < 0 ? heading + 360 : heading); }));
        steps.push_back(Actions::moveBy(step.seconds, step.offset));
    }
    // The last particles need time to fade.
    if (isParticle()) steps.push_back(Actions::delay(1));
    return Actions::sequence(steps);
}

Action* EffectSprite::animation() {
    // The largest int stands in for "for ever"; a sequence that has to end needs
    // `finiteAnimation`, which plays such a layer once.
    return repeated(model_->repeat() > 0 ? model_->repeat() : std::numeric_limits<int>::max());
}

Action* EffectSprite::finiteAnimation() {
    return repeated(std::max(model_->repeat(), 1));
}

Action* EffectSprite::repeated(int times) {
    if (children().empty()) return nullptr;
    std::vector<Action*> plays;
    for (Node* display : children()) {
        if (auto* frames = dynamic_cast<AnimationSprite*>(display)) plays.push_back(frames->animation());
        if (auto* particles = dynamic_cast<ParticleSystem*>(display)) {
            plays.push_back(Actions::targeted(particles, Actions::call([particles] { particles->resetSystem(); })));
        }
    }
    // Resetting a particle system takes no time, so repeating it would only restart the system
    // over and over; it is done once.
    return Actions::repeat(Actions::spawn(plays), isParticle() ? 1 : times);
}

void EffectSprite::showFrameOfIndex(int frame) {
    // The subtraction is done in 64 bits, so extreme values cannot overflow. A negative index
    // means that the layer has not started.
    const std::int64_t index = std::int64_t{frame} - model_->startTime();
    if (isParticle()) {
        for (Node* display : children()) display->setVisible(index >= 0);
        return;
    }
    const std::int64_t count = std::ssize(frames_);
    // With 8 frames and a repeat of 3, indices 0 to 23 are visible. An endless layer is visible at
    // any index, even before its start.
    setVisible(model_->repeat() <= 0 || (index >= 0 && index < count * model_->repeat()));
    for (Node* display : children()) {
        // Adding the count before the second remainder keeps a negative index in range: -1 of 8
        // frames shows frame 7. The count is not 0, since `loadFrames` fails without frames.
        if (auto* frames = dynamic_cast<AnimationSprite*>(display))
            frames->showFrameOfIndex(static_cast<int>((index % count + count) % count));
    }
}

void EffectSprite::setOffset(Vec2 offset) {
    // The displays move by the difference, so the model must still hold the old offset here: from
    // 5 to 8 they move by 3.
    for (Node* display : children()) display->moveBy(offset - model_->offset());
    model_->set_offset(offset);
}

Size EffectSprite::getContentSize() const {
    // The first display stands for the whole sprite, which has no size of its own to report.
    return children().empty() ? Node::getContentSize() : children().front()->getContentSize();
}

void EffectSprite::setAnchorPoint(Vec2 anchor) {
    // The anchor goes to the model and the displays; this node's own anchor stays as it is.
    model_->set_anchor(anchor);
    for (Node* display : children()) display->setAnchorPoint(anchor);
}

}  // namespace Quillmoor
