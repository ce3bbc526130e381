/*
 * Starts a guide step for the Java map overlay, plays its dialogue and answers questions about it.
 * Starting a step keeps its row for use on the main thread and copies its plain values under a
 * mutex, where getters on other threads read them. The dialogue uses the row kept by the latest
 * start, so initGuideModel has to come before showGuide. Finishing a step goes straight to
 * GuideManager and leaves both the kept row and the copy as they are.
 */
#include "platform/android/GuideHelperForJava.h"

#include "core/script/LuaManager.h"
#include "core/services/DeviceManager.h"
#include "core/tables/DataManager.h"
#include "game/map/MapManager.h"
#include "game/social/guide/GuideManager.h"
#include "game/social/guide/Stories.h"

namespace Quillmoor {
namespace {

constexpr Vec2 kShiftOnNarrowScreens{-80, 0};

// Collects plain ids and not row pointers, so the list stays valid even if the table is purged
// before the dialogue opens.
std::vector<std::string> lineIdsOf(const std::string& storyId) {
    std::vector<std::string> ids;
    for (const GuideStoryModel* line : GuideStoryModel::getModelsByPid(storyId)->all<GuideStoryModel>()) {
        ids.push_back(line->id());
    }
    return ids;
}

void openDialogue(const std::vector<std::string>& lineIds, GuideModel* step) {
    LuaManager* scripts = LuaManager::getInstance();
    // The step is handed to the scripts before the panel is loaded, so that the panel's script can
    // already find it.
    scripts->pushObject("[Model]Guide_Model", step);
    Node* panel = scripts->loadNodeFromFile("gui.ui.guide.MissionGuidePanel", {lineIds, "guideStory", nullptr, true});
    if (!panel) return;
    if (DeviceManager::getInstance()->isNarrowScreen()) panel->moveBy(kShiftOnNarrowScreens);
    Stage::getInstance()->runningScene()->addChild(panel);
}

}  // namespace

bool GuideHelperForJava::initGuideModel(const std::string& guideId) {
    if (!GuideManager::getInstance()->isAvailable(guideId)) return false;
    logLine("GuideHelperForJava::initGuideModel 新手引导 %s 开始执行", guideId);

    GuideModel* step = findRow<GuideModel>(guideId);
    // Set outside the lock because only main-thread methods use it; the mutex guards shown_ alone.
    currentGuide_ = step;
    const std::lock_guard lock{mutex_};
    shown_ = {step->isForced(), step->direction(), step->percentX(), step->percentY(), step->messages()};
    return true;
}

// The line ids are read at once, but the panel opens in the callback. The Retained in the capture
// keeps the step alive until then, even if another step becomes current meanwhile.
void GuideHelperForJava::showGuide(const std::string& storyId) {
    // The map leaves its marker mode and the game's view comes in front before the dialogue opens on it.
    MapManager::getInstance()->showTavin(
        false, [lineIds = lineIdsOf(storyId), step = Retained{currentGuide_.get()}] { openDialogue(lineIds, step); });
}

void GuideHelperForJava::finishGuide(const std::string& guideId) {
    GuideManager::getInstance()->finishGuide(guideId);
}

bool GuideHelperForJava::isGuideFinished(const std::string& guideId) const {
    return GuideManager::getInstance()->isGuideFinished(guideId);
}

GuideHelperForJava::Shown GuideHelperForJava::shown() const {
    // The copy is made before the lock is released. Each getter takes its own copy, so two getters
    // in a row may answer for different steps if a new one starts in between.
    const std::lock_guard lock{mutex_};
    return shown_;
}

}  // namespace Quillmoor
