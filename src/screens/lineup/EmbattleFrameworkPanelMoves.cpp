// How the lineup screen's pets are tapped and dragged onto the cards, back to the list and between cards.

#include "core/notifications/ObserverManager.h"
#include "core/script/Tavin2d.h"
#include "core/services/DeviceManager.h"
#include "core/ui/UIActionHelper.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "game/pets/PetModel.h"
#include "game/social/guide/GuideHelper.h"
#include "game/social/guide/GuideManager.h"
#include "screens/common/PetSprite.h"
#include "screens/common/tiles/JingLingTouXiangPanel.h"
#include "screens/lineup/EmbattleCardGroup.h"
#include "screens/lineup/EmbattleCardPanel.h"
#include "screens/lineup/EmbattleFrameworkPanel.h"
#include "screens/lineup/EmbattleFriendCardPanel.h"

namespace Quillmoor {
namespace {

constexpr int kOnTop = 100;
/// A list tile that the finger travelled further on was scrolled, not tapped.
constexpr float kScrollTravel = 10;
/// A card tile that travelled less was tapped, not dragged.
constexpr float kDragTravel = 20;
/// How near a dropped tile has to come to a card.
constexpr float kDropReach = 100;
constexpr float kLifted = 1.1F;
constexpr double kSwellSeconds = 0.05;
// A flight onto a card takes two swells and two legs: 0.05 + 0.1 + 0.1 + 0.05 = 0.3 seconds.
constexpr double kLegSeconds = 0.1;
/// A pet flies from its list tile, shifted thus, to the card: the list tile fades out over the first of these parts
/// of the way, and the card's tile fades in over the last.
constexpr Vec2 kFlightShift{-40, -40};
constexpr Vec2 kFlightShiftNarrow{0, -40};
constexpr float kFlightSteps = 6;
constexpr int kTileOnCardZOrder = 1;
constexpr int kOpaque = 255;
constexpr const char* kDragGuide = "1515";
constexpr const char* kMoveGuide = "502";
constexpr const char* kConfirmGuide = "503";

Vec2 worldPositionOf(const Node* node) {
    return node->parent() ? node->parent()->toWorld(node->position()) : node->position();
}

/// Lays the node into the new parent where it stands in the world, keeping its actions.
void carry(Node* node, Node* parent, Vec2 world) {
    // Detaching may drop the last reference to the node, so one is held until the new parent has
    // it.
    const Retained<Node> keep{node};
    node->detach();
    node->setPosition(parent->toLocal(world));
    parent->addChild(node);
}

}  // namespace

EmbattleFrameworkPanel::Tile* EmbattleFrameworkPanel::createPetPanel(PetModel* pet) {
    Tile* tile = Tile::create(Tile::Type::Plain);
    if (tile) tile->updateWithData(pet);
    return tile;
}

EmbattleFrameworkPanel::Tile* EmbattleFrameworkPanel::createAnimationPetPanel(PetModel* pet) {
    Tile* tile = Tile::create(Tile::Type::LineupCard);
    if (!tile) return nullptr;
    tile->initAsSprite(pet);
    if (PetSprite* sprite = tile->petSprite()) sprite->setShadowVisible(false);
    return tile;
}

void EmbattleFrameworkPanel::replayPetAnimation(Tile* tile) {
    if (PetSprite* sprite = tile ? tile->petSprite() : nullptr) sprite->playAnimationWithEaseForever();
}

void EmbattleFrameworkPanel::addListenerToPetPanel(Tile* tile) {
    tile->setTouchEnabled(true);
    // The callback holds the panel and the tile weakly and ignores every phase while the panel is
    // busy. A cancelled touch counts as a release. Travel of exactly 10 on a list tile is still a
    // tap; travel of exactly 20 on a card tile is already a drag.
    tile->addTouchEventListener([panel = Weak{this}, tile = Weak{tile}](Widget* sender, TouchPhase phase) {
        if (!panel || !tile || panel->isBusy()) return;
        panel->onTileTouched(tile, phase, sender->touchPoint());
        if (phase != TouchPhase::Ended && phase != TouchPhase::Cancelled) return;
        const float travel = sender->touchTravel();
        if (tile->positionType() == PositionType::InList) {
            if (travel <= kScrollTravel) panel->onListTileReleased(tile);
        } else if (travel < kDragTravel) {
            panel->movePetToWaitingList(tile, true);
        } else {
            panel->onCardTileReleased(tile);
        }
    });
}

// Runs before a release is sorted into tap or drag, so by then a card tile already hangs on
// lineupLayer_ and the release handlers have to find it a place. List tiles are not moved here;
// their touch can only bring up the first guides, and not by its end phase.
void EmbattleFrameworkPanel::onTileTouched(Tile* tile, TouchPhase phase, Vec2 point) {
    const bool onCard = tile->positionType() == PositionType::OnCard;
    const bool ends = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    if (moveGuidesAllowed_ && (onCard || !ends)) placeFirstMoveGuides();
    if (!onCard) return;
    if (phase == TouchPhase::Began) {
        dragPoint_ = point;
        carry(tile, lineupLayer_, worldPositionOf(tile));
        tile->setScale(kLifted);
    } else if (phase == TouchPhase::Moved) {
        // Both points are converted and then subtracted, so the layer's own offset cancels out. On
        // an unscaled layer a finger going from (100, 50) to (110, 60) moves the tile by (10, 10).
        tile->moveBy(lineupLayer_->toLocal(point) - lineupLayer_->toLocal(dragPoint_));
        dragPoint_ = point;
    }
}

// A tap works as a toggle: a pet that already has a card leaves it, another goes onto the first
// empty one. Pets are compared by id, so the two tiles need not share a model object. The removal
// comes before the check for a full lineup, so a placed pet can be taken off even when no card is
// free.
void EmbattleFrameworkPanel::onListTileReleased(Tile* tile) {
    const PetModel* pet = tile->pet();
    if (!pet) return;
    // A lineup pet still to come keeps its card.
    finishLoading();
    for (int index = 0; index < unlockedPositions_; ++index) {
        Tile* placed = cardTile(index);
        if (placed && placed->pet() && placed->pet()->id() == pet->id()) return movePetToWaitingList(placed, true);
    }
    if (placedCount() >= unlockedPositions_) return Utils::Tavin2d::showMessage(kFull);
    if (tile->sourceType() == SourceType::Friend) {
        const auto* friendCard = dynamic_cast<EmbattleFriendCardPanel*>(tile);
        if (!friendCard) {
            logLine("warn:panelJingLing cannot be castted to EmbattleFriendCardPanel");
        } else if (!friendCard->canFight()) {
            return Utils::Tavin2d::showMessage(kFriendResting);
        }
        if (holdsFriendPet()) return Utils::Tavin2d::showMessage(kFriendPlaced);
    }
    if (const int index = firstEmptyCard(); index >= 0) movePetToFightingList(tile, index, true);
}

void EmbattleFrameworkPanel::onCardTileReleased(Tile* tile) {
    finishLoading();
    const int own = cardIndexOf(tile);
    int drop = -1;
    const Vec2 where = worldPositionOf(tile);
    // The first unlocked card within reach wins, not the nearest: at distances of 90 from card 1
    // and 40 from card 2 the drop goes to card 1. A distance of exactly 100 is out of reach.
    for (int index = 0; index < unlockedPositions_ && drop < 0; ++index) {
        if (distanceBetween(worldPositionOf(cardGroup_->card(index)), where) < kDropReach) drop = index;
    }
    if (own >= 0 && drop >= 0 && own != drop && swapPetInFightingList(own, drop, true)) return;
    if (own >= 0) settleOnCard(tile, own);
}

// Brings a tile to rest whatever it was doing: a drag leaves it scaled by 1.1 on the layer, and a
// flight may be cut short while it is half transparent. Position (0, 0) is the card's own origin.
// Only the node is changed; positionCards_ and the card's user data are left to the caller.
void EmbattleFrameworkPanel::settleOnCard(Tile* tile, int index) {
    EmbattleCardPanel* card = cardGroup_->card(index);
    const Retained<Tile> keep{tile};
    tile->detach();
    tile->setPosition({0, 0});
    tile->setScale(1);
    tile->setOpacity(kOpaque);
    card->addChild(tile, kTileOnCardZOrder);
    replayPetAnimation(tile);
}

// Onto a card

void EmbattleFrameworkPanel::movePetToFightingList(Tile* listTile, int index, bool animate) {
    PetModel* pet = listTile ? listTile->pet() : nullptr;
    if (!pet) return;
    pet->set_tmpPosition(index);
    // The mode decides whether the pet may go: landOnCard runs only if the check calls this
    // continuation, which TrailEmbattle does not do for a fallen pet. It does nothing if the panel
    // or the tile is gone by then.
    checkMovePetToFightingList(pet, index, [panel = Weak{this}, tile = Weak{listTile}, index, animate] {
        if (panel && tile) panel->landOnCard(tile, index, animate);
    });
}

void EmbattleFrameworkPanel::landOnCard(Tile* listTile, int index, bool animate) {
    EmbattleCardPanel* card = cardGroup_->card(index);
    PetModel* pet = listTile->pet();
    Tile* small = createPetPanel(pet);
    Tile* onCard = createAnimationPetPanel(pet);
    // Leaves before the first change of state when something is missing, so the friend count and
    // the map stay as they were.
    if (!card || !small || !onCard) return;
    if (listTile->sourceType() == SourceType::Friend) {
        ++friendCount_;
        updateFriendLabel();
    }
    for (Tile* tile : {small, onCard}) {
        tile->set_positionType(PositionType::OnCard);
        tile->set_sourceType(listTile->sourceType());
    }
    // Recorded before the flight starts, so firstEmptyCard and placedCount treat the card as taken
    // while the tile is still on its way.
    positionCards_[index] = onCard;
    card->setUserData(onCard);
    card->set_sourceType(listTile->sourceType());
    listTile->setSelected(true);

    if (animate) {
        flyOntoCard(listTile, card, small, onCard, index);
        updateFightingPower();
    } else {
        card->addChild(onCard, kTileOnCardZOrder);
        redrawCards();
    }
    addListenerToPetPanel(small);
    addListenerToPetPanel(onCard);
    placeDragGuide();
}

// Two tiles share the way, both on lineupLayer_ and in its coordinates. With start (0, 0) and end
// (600, 300) the step is (100, 50): small fades out towards (100, 50) and jumps unseen to (500,
// 250), where onCard takes over and fades in up to (600, 300).
void EmbattleFrameworkPanel::flyOntoCard(const Tile* listTile, const EmbattleCardPanel* card, Tile* small, Tile* onCard,
                                         int index) {
    const Vec2 shift = DeviceManager::getInstance()->isNarrowScreen() ? kFlightShiftNarrow : kFlightShift;
    const Vec2 start = lineupLayer_->toLocal(worldPositionOf(listTile) + shift);
    const Vec2 end = lineupLayer_->toLocal(worldPositionOf(card));
    const Vec2 step = (end - start) / kFlightSteps;
    small->setPosition(start);
    lineupLayer_->addChild(small);
    const int move = beginMove();
    // Weak: the tiles run these actions, and the cards map keeps the tiles.
    const auto arrive = [panel = Weak{this}, onCard = Weak{onCard}, index, move] {
        if (!panel) return;
        if (onCard) {
            panel->settleOnCard(onCard, index);
            panel->redrawCards();
        }
        panel->endMove(move);
    };
    // Cuts the flight short at any stage. Stopping small keeps handOver from running later, and
    // stopping onCard keeps its sequence from calling arrive a second time.
    movesInFlight_[move] = [small = Weak{small}, onCard = Weak{onCard}, arrive] {
        if (small) {
            small->stopAllActions();
            small->removeFromParent();
        }
        if (onCard) onCard->stopAllActions();
        arrive();
    };
    const auto handOver = [panel = Weak{this}, onCard = Weak{onCard}, end, step, arrive] {
        if (!panel || !onCard) return;
        onCard->setPosition(end - step);
        onCard->setScale(kLifted);
        onCard->setOpacity(0);
        panel->lineupLayer_->addChild(onCard.get());
        onCard->runAction(Actions::sequence({
            Actions::spawn({Actions::fadeIn(kLegSeconds), Actions::moveTo(kLegSeconds, end)}),
            Actions::scaleTo(kSwellSeconds, 1),
            Actions::call(arrive),
        }));
    };
    small->runAction(Actions::sequence({
        Actions::scaleTo(kSwellSeconds, kLifted),
        Actions::spawn({Actions::fadeOut(kLegSeconds), Actions::moveTo(kLegSeconds, start + step)}),
        Actions::place(end - step),
        Actions::call(handOver),
        Actions::removeSelf(),
    }));
}

// Gives the guide a point on card 2 and one on card 0. A card at (300, 100) sized 200 by 120
// yields (400, 130), or (300, 130) on a narrow screen. The positions are read anew whenever place
// runs: once now and again on messages under GuideManager's key.
void EmbattleFrameworkPanel::placeDragGuide() {
    const auto place = [this] {
        const auto pointOf = [](const Node* card) {
            const Vec2 corner = worldPositionOf(card);
            const Size size = card->getContentSize();
            const float x = DeviceManager::getInstance()->isNarrowScreen() ? corner.x : corner.x + size.width / 2;
            return Vec2{x, corner.y + size.height / 4};
        };
        EmbattleCardPanel* third = cardGroup_->card(2);
        EmbattleCardPanel* first = cardGroup_->card(0);
        if (third && first)
            GuideHelper::getInstance()->setGuide(pointOf(third), pointOf(first), kDragGuide, this, kOnTop);
    };
    place();
    ObserverManager::addObserver(GuideManager::messageKey(), this, place);
}

// Back to the list

void EmbattleFrameworkPanel::movePetToWaitingList(Tile* cardTile, bool animate) {
    PetModel* pet = cardTile ? cardTile->pet() : nullptr;
    if (!pet) return;
    pet->set_tmpPosition(0);
    checkMovePetToWaitingList(pet, [panel = Weak{this}, tile = Weak{cardTile}, animate] {
        if (panel && tile) panel->leaveCard(tile, animate);
    });
}

// The card's user data and source are cleared at once, but positionCards_ keeps the tile until
// finish runs, so during the animation the place still counts as taken. A tile that is not in the
// map is ignored, and a pet without a list tile leaves without animation.
void EmbattleFrameworkPanel::leaveCard(Tile* cardTile, bool animate) {
    const int index = cardIndexOf(cardTile);
    if (index < 0) return;
    const Retained<Tile> keep{cardTile};
    if (cardTile->sourceType() == SourceType::Friend) {
        --friendCount_;
        updateFriendLabel();
    }
    EmbattleCardPanel* card = cardGroup_->card(index);
    card->setUserData(nullptr);
    card->set_sourceType(SourceType::None);
    Tile* listTile = listTileOf(cardTile->pet());

    const auto finish = [panel = Weak{this}, tile = Weak{cardTile}, index, listTile = Weak{listTile}] {
        if (!panel) return;
        if (tile) tile->removeFromParent();
        panel->positionCards_.erase(index);
        if (listTile) listTile->setSelected(false);
        panel->redrawCards();
    };
    if (!animate || !listTile) {
        finish();
        return;
    }
    const Vec2 shift = DeviceManager::getInstance()->isNarrowScreen() ? Vec2{0, -80} : Vec2{-100, -80};
    const Vec2 spot = worldPositionOf(listTile) + shift;
    // The tile is put straight beside its list tile, so the animation gets the same point twice. A
    // list tile at (500, 400) gives (400, 320), or (500, 320) on a narrow screen.
    carry(cardTile, lineupLayer_, spot);
    const Vec2 local = cardTile->position();
    const int move = beginMove();
    const auto back = [panel = Weak{this}, finish, move] {
        finish();
        if (!panel) return;
        panel->updateFightingPower();
        panel->endMove(move);
    };
    movesInFlight_[move] = [tile = Weak{cardTile}, back] {
        if (tile) tile->stopAllActions();
        back();
    };
    UIActionHelper::getInstance()->moveWithFadeInAndFadeOut(cardTile, local, local, Actions::call(back));
}

// Between cards

bool EmbattleFrameworkPanel::swapPetInFightingList(int from, int to, bool animate) {
    Tile* moving = cardTile(from);
    Tile* other = cardTile(to);
    EmbattleCardPanel* fromCard = cardGroup_->card(from);
    EmbattleCardPanel* toCard = cardGroup_->card(to);
    if (!moving || !fromCard || !toCard) return false;
    // Rewriting positionCards_ drops the map's hold on a tile, and a detached tile has no parent
    // to keep it, so both are held here.
    const Retained<Tile> keepMoving{moving};
    const Retained<Tile> keepOther{other};

    if (!other) {
        positionCards_.erase(from);
        positionCards_[to] = moving;
        fromCard->setUserData(nullptr);
        fromCard->set_sourceType(SourceType::None);
        toCard->setUserData(moving);
        toCard->set_sourceType(moving->sourceType());
        settleOnCard(moving, to);
    } else {
        // Read before other is detached, since its position is relative to the parent it still
        // has.
        const Vec2 otherWorld = worldPositionOf(other);
        positionCards_[from] = other;
        positionCards_[to] = moving;
        fromCard->setUserData(other);
        toCard->setUserData(moving);
        fromCard->set_sourceType(other->sourceType());
        toCard->set_sourceType(moving->sourceType());
        settleOnCard(moving, to);
        other->detach();
        other->setScale(1);
        fromCard->addChild(other, kTileOnCardZOrder);
        if (animate) {
            // The old place in the new card's coordinates, so the tile starts where it was last
            // seen. With fromCard at (100, 0) and toCard at (400, 0), unscaled, other goes from
            // (300, 0) to (0, 0).
            const Vec2 oldSpot = fromCard->toLocal(otherWorld);
            other->setPosition(oldSpot);
            const int move = beginMove();
            const auto settled = [panel = Weak{this}, moving = Weak{moving}, other = Weak{other}, move] {
                if (!panel) return;
                panel->replayPetAnimation(moving.get());
                panel->replayPetAnimation(other.get());
                panel->endMove(move);
            };
            // Sets the state the animation ends in, whichever point it had reached.
            movesInFlight_[move] = [other = Weak{other}, settled] {
                if (other) {
                    other->stopAllActions();
                    other->setPosition({0, 0});
                    other->setScale(1);
                    other->setOpacity(kOpaque);
                }
                settled();
            };
            UIActionHelper::getInstance()->moveWithFadeInAndFadeOut(other, oldSpot, {0, 0}, Actions::call(settled));
        } else {
            other->setPosition({0, 0});
            replayPetAnimation(other);
        }
        if (other->pet()) other->pet()->set_tmpPosition(from);
    }
    if (moving->pet()) moving->pet()->set_tmpPosition(to);
    updateFightingPower();
    redrawCards();
    if (GuideHelper::getInstance()->finishGuide(kDragGuide)) {
        GuideHelper::getInstance()->removeChild(this, GuideHelper::kOverlayName);
        ObserverManager::postMessage(kGuide1516);
    }
    return true;
}

// Moves in flight

int EmbattleFrameworkPanel::beginMove() {
    movesInFlight_[++lastMove_] = nullptr;
    return lastMove_;
}

void EmbattleFrameworkPanel::endMove(int move) {
    movesInFlight_.erase(move);
}

// Each function is moved out and its entry erased before the call: it calls endMove itself, which
// would otherwise destroy it while it runs and now finds nothing to erase. Taking begin anew each
// round keeps the loop valid however the calls change the map.
void EmbattleFrameworkPanel::finishMoves() {
    while (!movesInFlight_.empty()) {
        const auto first = movesInFlight_.begin();
        const std::function<void()> finish = std::move(first->second);
        movesInFlight_.erase(first);
        if (finish) finish();
    }
}

// Guides and bookkeeping

void EmbattleFrameworkPanel::allowMoveGuides() {
    if (!moveGuidesUsed_) moveGuidesAllowed_ = true;
}

// Clearing one flag and setting the other makes this happen once per panel, since allowMoveGuides
// does nothing after moveGuidesUsed_ is set.
void EmbattleFrameworkPanel::placeFirstMoveGuides() {
    moveGuidesAllowed_ = false;
    moveGuidesUsed_ = true;
    const auto place = [this] {
        GuideHelper::getInstance()->setGuide(nullptr, kMoveGuide, this, kOnTop);
        GuideHelper::getInstance()->setGuide(buttonTiaoZhan_, kConfirmGuide, this, kOnTop);
    };
    place();
    ObserverManager::addObserver(GuideManager::messageKey(), this, place);
}

// Hands over one entry per position, null for an empty one: A on 0 and C on 2 give A, null, C and
// then nulls.
void EmbattleFrameworkPanel::redrawCards() {
    std::vector<PetModel*> pets(kPositions, nullptr);
    for (const auto& [index, tile] : positionCards_) {
        if (index >= 0 && index < kPositions) pets[index] = tile->pet();
    }
    cardGroup_->updateCardsWithPetList(pets);
}

void EmbattleFrameworkPanel::updateFriendLabel() {
    labelYiXuanZe_->setText(formatText("%d/%d", friendCount_, friendLimit_));
}

// Compares pointers, so another tile of the same pet is not found. Returns -1 when the tile has no
// card.
int EmbattleFrameworkPanel::cardIndexOf(const Tile* tile) const {
    for (const auto& [index, placed] : positionCards_) {
        if (placed.get() == tile) return index;
    }
    return -1;
}

int EmbattleFrameworkPanel::firstEmptyCard() const {
    for (int index = 0; index < unlockedPositions_; ++index) {
        if (!cardTile(index)) return index;
    }
    return -1;
}

// Includes tiles still flying in or out, because landOnCard stores its tile at the start and
// leaveCard erases it at the end.
int EmbattleFrameworkPanel::placedCount() const {
    return static_cast<int>(positionCards_.size());
}

bool EmbattleFrameworkPanel::holdsFriendPet() const {
    return std::ranges::any_of(positionCards_,
                               [](const auto& entry) { return entry.second->sourceType() == SourceType::Friend; });
}

EmbattleFrameworkPanel::Tile* EmbattleFrameworkPanel::listTileOf(const PetModel* pet) const {
    if (!pet) return nullptr;
    const auto found = tileIndex_.find(pet->id());
    return found == tileIndex_.end() ? nullptr : found->second.get();
}

}  // namespace Quillmoor
