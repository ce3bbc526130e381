/*
 * Draws a pet's head as three stacked pictures and can play its entrance and its death. The paths
 * are kept after init so that setDead can swap the coloured layers for grey ones. The two show
 * methods add their sprites at once and return the action that plays them.
 */
#include "screens/battle/sprites/FightPetHeadSprite.h"

#include "core/nodes/ExtraEffectSprite.h"
#include "engine/actions/Actions.h"
#include "engine/animation/Armature.h"
#include "game/QualityPictures.h"
#include "game/pets/PetModel.h"
#include "game/pets/tables/RaceModel.h"
#include "screens/battle/Stagecraft.h"

namespace Quillmoor {
namespace {

using namespace Actions;
using namespace Stagecraft;

constexpr int kColouredTag = 1534;

}  // namespace

bool FightPetHeadSprite::init(PetModel* pet) {
    if (!pet || !pet->race()) {
        Sprite* blank = picture(ResourceKind::OtherPicture, "fight/head.png");
        setContentSize(blank->getContentSize());
        addCentred(this, blank);
        return true;
    }
    const int quality = std::clamp(pet->race()->quality(), 1, 6);
    // The order is the drawing order, from the back to the front.
    pictures_ = {QualityPictures::background(quality), pet->race()->iconPath(), QualityPictures::frame(quality)};
    for (const std::string& path : pictures_) {
        Sprite* layer = picture(path);
        if (children().empty()) setContentSize(layer->getContentSize());
        layer->setTag(kColouredTag);
        // The child count is read before the layer is added, so the three lie at 0, 10 and 20,
        // below the death mark at 50 and the glow at 100.
        addCentred(this, layer, 10 * childCount());
    }
    return true;
}

Action* FightPetHeadSprite::showBattle() {
    Armature* glow = loadArmature("EnterHead", "FightEnterHead");
    if (!glow) return nullptr;
    glow->setScale(2.5F);
    addCentred(this, glow, 100);
    return targeted(glow, sequence({playMain(glow), delay(0.5), removeSelf()}));
}

Action* FightPetHeadSprite::showDead() {
    Sprite* mark = picture("images/fight/battle_dead.png");
    mark->setOpacity(0);
    mark->setScale(2);
    addCentred(this, mark, 50);
    Action* stamp = sequence({fadeIn(0.1), eased(scaleTo(0.2, 1), Ease::BounceOut)});
    // The head turns grey after the stamp has landed, 0.1 + 0.2 seconds in.
    return sequence({targeted(mark, stamp), targeted(this, call([this] { setDead(); }))});
}

// The death mark has no tag and so stays. Emptying the list makes a second call do nothing, as
// does a call on an empty place.
void FightPetHeadSprite::setDead() {
    while (Node* coloured = getChildByTag(kColouredTag)) coloured->removeFromParent();
    for (const std::string& path : std::exchange(pictures_, {}))
        addCentred(this, ExtraEffectSprite::createGreySprite(path));
}

}  // namespace Quillmoor
