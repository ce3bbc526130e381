/*
 * Exposes loading to scripts: a manager that takes tasks, the task type itself, and a source of
 * tips and images. A script gets a LoadingManager from newInstance, adds tasks to it and calls
 * start, then ends the run with finish, fail or hide. Tip records are fetched by
 * getLoadingTipModel.
 */
#include "bindings/Tables.h"
#include "core/loading/LoadingManager.h"
#include "core/loading/LoadingTips.h"

namespace Quillmoor {

void bindLoading(Module& qm) {
    using Step = LoadingTask::Function;
    using Paths = const std::vector<std::string>&;

    // overload names the parameter list to bind, since a plain member pointer would be ambiguous.
    // Both forms of addImageTask share one script name: two arguments mean (int, paths), one means
    // (paths). The trailing nullptr stands in for a last callback the script omits.
    qm.add<LoadingManager>("LoadingManager")
        .method("init", &LoadingManager::init)
        .function("newInstance", &LoadingManager::newInstance)
        .function("clearLoading", &LoadingManager::clearLoading)
        .method("addTask", overload<int, Step, Step>(&LoadingManager::addTask), nullptr)
        .method("addImageTask", overload<int, Paths>(&LoadingManager::addImageTask))
        .method("addImageTask", overload<Paths>(&LoadingManager::addImageTask))
        .method("start", &LoadingManager::start, nullptr)
        .method("finish", &LoadingManager::finish)
        .method("fail", &LoadingManager::fail)
        .method("hide", &LoadingManager::hide);

    // A script can build a task from one callback, as the second defaults to nullptr. setStatus
    // takes its string by value and moves it on, which spares a second copy.
    qm.add<LoadingTask>("LoadingTask")
        .creatable<Step, Step>(nullptr)
        .method("init", &LoadingTask::init, nullptr)
        .method("start", &LoadingTask::start)
        .method("isFinished", &LoadingTask::isFinished)
        .method("setFinished", &LoadingTask::setFinished)
        .method("isFailed", &LoadingTask::isFailed)
        .method("setFailed", &LoadingTask::setFailed)
        .method("status", &LoadingTask::status)
        .method("setStatus", [](LoadingTask& task, std::string status) { task.setStatus(std::move(status)); })
        .property("expectPercent", &LoadingTask::expectPercent, &LoadingTask::set_expectPercent);

    qm.add<LoadingTipManager>("LoadingTipManager")
        .singleton()
        .method("getRandomImage", &LoadingTipManager::getRandomImage)
        .method("getRandomTip", &LoadingTipManager::getRandomTip)
        .method("getModelsByLevel", &LoadingTipManager::getModelsByLevel);

    addRecord<LoadingTipModel>(qm, "LoadingTipModel")
        .method("message", &LoadingTipModel::message)
        .method("level", &LoadingTipModel::level);
    addTableGetter<LoadingTipModel>(qm, "getLoadingTipModel");
}

}  // namespace Quillmoor
