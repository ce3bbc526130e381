#include "core/utils/Motions.h"

#include "core/utils/Random.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace Quillmoor::Utils::Action {
namespace {

constexpr double kShortestJolt = 0.01;
constexpr double kLongestJolt = 0.05;

Tavin::Action* slide(Node* oldNode, Node* newNode, Vec2 offset, float seconds, bool place, Ease ease) {
    newNode->setAnchorPoint(oldNode->anchorPoint());
    if (place) newNode->setPosition(oldNode->position() - offset);

    const auto move = [&](Node* node) {
        return Actions::targeted(node, Actions::eased(Actions::moveBy(seconds, offset), ease));
    };
    return Actions::spawn({move(oldNode), move(newNode)});
}

float randomWithin(float reach) {
    return static_cast<float>(Random::randomDouble(-reach, reach));
}

}  // namespace

Tavin::Action* replaceNode(Node* oldNode, Node* newNode, Vec2 offset, float seconds, bool place) {
    return slide(oldNode, newNode, offset, seconds, place, Ease::Linear);
}

Tavin::Action* replaceNodeWithRebound(Node* oldNode, Node* newNode, Vec2 offset, float seconds) {
    return slide(oldNode, newNode, offset, seconds, true, Ease::BackOut);
}

Tavin::Action* rock(Node* node, Size reach, float seconds) {
    std::vector<Tavin::Action*> moves;
    double remaining = seconds;
    do {
        const Vec2 jolt{randomWithin(reach.width), randomWithin(reach.height)};
        const double time = Random::randomDouble(kShortestJolt, kLongestJolt);
        moves.push_back(Actions::moveBy(time, jolt));
        moves.push_back(Actions::moveBy(time, -jolt));
        remaining -= 2 * time;
    } while (remaining > 0);
    return Actions::targeted(node, Actions::sequence(moves));
}

}  // namespace Quillmoor::Utils::Action
