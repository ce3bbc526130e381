/*
 * Plays battles in a real scene, frame by frame, for two figures: the most draw calls that a frame
 * of one battle needs, and whether objects pile up over many battles. The first battle is drawn
 * after each step; the later ones are merely advanced. The window and an empty running scene must
 * exist first, because a battle is added as a child of the running scene.
 */
#include "Figure.h"
#include "Phone.h"
#include "bindings/Bindings.h"
#include "core/script/LuaManager.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Stage.h"
#include "game/battle/FightConfigModel.h"
#include "game/battle/FightPetRegiment.h"
#include "screens/battle/FightScene.h"
#include "support/Folders.h"

using namespace Quillmoor;

namespace {

constexpr float kFrame = 1.0F / 20;

FightPetRegiment* sixPets(int firstSpecies) {
    Json::Value records;
    // The species run on from the first one, which also serves as id and pid. For species 1001 the
    // skill's key becomes "1001001".
    for (int species = firstSpecies; species < firstSpecies + FightPetRegiment::kLineupSize; ++species) {
        records.append(
            *parseJson(formatText(R"({"id": "%d", "pid": "%d", "isMonster": 1, "hp": 1500, "att": 500, "def": 200,
            "speatt": 500, "spedef": 200, "skill": {"%d001": {"index": 1}}})",
                                  species, species, species)));
    }
    return FightPetRegiment::createWithJson(records);
}

/// A battle of no mode, which leaves by itself at its end.
void playBattle(const Bench::Work& afterFrame) {
    FightConfigModel* config = FightConfigModel::create();
    config->set_attacker(sixPets(1001));
    config->set_defender(sixPets(1007));
    // The weak reference does not keep the scene alive, so the loop below ends when the battle has
    // left the stage and been destroyed. A retaining reference would keep the loop running for
    // good.
    const Weak battle = FightScene::createWithConfig(config);
    Stage::getInstance()->runningScene()->addChild(battle);
    battle->startFight();
    while (battle) {
        Stage::getInstance()->advance(kFrame);
        afterFrame();
    }
    Stage::getInstance()->advance(kFrame);
}

}  // namespace

int main() {
    const Bench::Phone phone;
    Files::setPackageRoot(Testing::packageFolder());
    LuaManager::setBindings(register_all_quillmoor);
    const auto window = Window::open("Battle", {1136, 640});
    Stage::getInstance()->runScene(Node::create());

    int mostDrawCalls = 0;
    playBattle([&mostDrawCalls] {
        // The count is read right after the draw, so it belongs to the frame just drawn.
        Stage::getInstance()->draw();
        mostDrawCalls = std::max(mostDrawCalls, Renderer::getInstance()->drawCallCount());
    });
    Bench::note("busiest frame of a battle", mostDrawCalls, "calls");

    // The caches fill as each pet's animations are first needed.
    for (int battle = 0; battle < 30; ++battle) playBattle([] {});
    // The baseline is taken after 31 battles, so caches filled by them do not count as growth.
    // With a limit of 1, even one object more than before is over: 5001 against 5000 fails.
    const auto before = static_cast<double>(Object::liveCount());
    for (int battle = 0; battle < 100; ++battle) playBattle([] {});
    Bench::report("live objects after 100 played battles", static_cast<double>(Object::liveCount()), before, "objects",
                  1);
    return Bench::exitCode();
}
