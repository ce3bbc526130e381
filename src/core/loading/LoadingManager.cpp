/*
 * Runs queued loading steps one at a time from a scheduler tick, behind a view loaded from a
 * script module. A tick either watches the current step, begins the next one or, with nothing
 * left, finishes the run. Every ending goes through `destroy`, which stops the ticks, removes the
 * view and drops the remaining steps. Callbacks may end the run from inside its own methods, so
 * `destroyed_` is tested again after they return.
 */
#include "core/loading/LoadingManager.h"

#include "core/script/LuaManager.h"
#include "core/utils/Paths.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Text.h"

namespace Quillmoor {
namespace {

constexpr double kTickSeconds = 0.1;
constexpr int kViewZOrder = 100000;
constexpr int kComplete = 100;

// Holds the owning reference that keeps a run alive when its creator stores no pointer; `destroy`
// takes it out again.
struct LiveRuns : Singleton<LiveRuns> {
    RetainedVector<LoadingManager> instances;
};

void postProgress(int percent) {
    ObserverManager::postMessage("LoadingProgress", std::to_string(percent));
}

Node* loadView(LoadingType type) {
    LuaManager* scripts = LuaManager::getInstance();
    // Both wait types share the "Small" module and differ from a small run by the extra "true"
    // argument.
    const std::string module = std::string{"gui.ui.loading."} + (type == LoadingType::Large ? "Large" : "Small");
    const bool isWait = type == LoadingType::ScriptWait || type == LoadingType::NetworkWait;
    return isWait ? scripts->loadNodeFromFile(module, {"true"}) : scripts->loadNodeFromFile(module);
}

/// A picture that does not load is logged by the cache, and does not stop the run.
void loadImage(const std::string& file, LoadingTask* task) {
    task->setStatus("加载图片资源");
    // "a" and "a.plist" both load "a.png" and then add the sheet "a.plist"; "a.jpg" is loaded as
    // it is.
    const auto [stem, extension] = Utils::Path::splitFileExtension(file);
    const bool isSheet = extension.empty() || extension == ".plist";
    const std::string sheet = isSheet ? stem + ".plist" : "";
    TextureCache::getInstance()->loadInBackground(isSheet ? stem + ".png" : file,
                                                  [sheet, task = Retained{task}](Texture* texture) {
                                                      if (texture && !sheet.empty())
                                                          SpriteFrameCache::getInstance()->addSheet(sheet, texture);
                                                      task->setFinished();
                                                  });
}

}  // namespace

LoadingManager* LoadingManager::newInstance(LoadingType type) {
    auto* run = make<LoadingManager>();
    run->init(type);
    LiveRuns::getInstance()->instances.emplace_back(run);
    return run;
}

// The work runs on the first tick, not inside this call. The second tick sees the step finished
// and hides the view, and the third ends the run.
void LoadingManager::startSmallRun(std::function<void()> work) {
    LoadingManager* run = newInstance(LoadingType::Small);
    run->addTask([work = std::move(work)](LoadingTask* step) {
        work();
        step->setFinished();
    });
    run->start();
}

void LoadingManager::clearLoading(LoadingType type) {
    // Walks a copy, because `destroy` erases the run from the live list.
    const RetainedVector<LoadingManager> runs = LiveRuns::getInstance()->instances;
    for (LoadingManager* run : runs) {
        if (run->type_ == type) run->destroy();
    }
}

bool LoadingManager::init(LoadingType type) {
    type_ = type;
    if (type == LoadingType::Large) ObserverManager::addObserver("LoadingFinished", this, [this] { destroy(); });
    return true;
}

void LoadingManager::addTask(int percent, LoadingTask::Function start, LoadingTask::Function check) {
    LoadingTask* task = LoadingTask::create(std::move(start), std::move(check));
    task->set_expectPercent(percent);
    const std::lock_guard lock{queueLock_};
    queue_.emplace_back(task);
}

void LoadingManager::addTask(LoadingTask::Function start, LoadingTask::Function check) {
    addTask(0, std::move(start), std::move(check));
}

void LoadingManager::addImageTask(int percent, const std::vector<std::string>& files) {
    if (files.empty()) return;
    const int count = static_cast<int>(files.size());
    // With progress at 10, a `percent` of 50 and four files, the step is 10 and the tasks expect
    // 20, 30, 40 and 50. When the range is smaller than the number of files the step is 0, and
    // each task leaves its progress to the run.
    const int step = percent > progress_ ? (percent - progress_) / count : 0;
    for (int number = 1; number <= count; ++number) {
        const int expected = number < count ? progress_ + number * step : percent;
        addTask(step > 0 ? expected : 0, [file = files[number - 1]](LoadingTask* task) { loadImage(file, task); });
    }
}

void LoadingManager::start(std::function<void()> onFinished) {
    if (started_ || destroyed_) return;
    started_ = true;
    onFinished_ = std::move(onFinished);
    // Scheduled before the view is loaded, so that a `destroy` during the loading also cancels
    // these ticks.
    Scheduler::getInstance()->every(this, "AssetLoading", kTickSeconds, [this](float) { tick(); });
    showView();
}

void LoadingManager::showView() {
    view_ = loadView(type_);
    if (!view_ || destroyed_) return;
    view_->setLocalZOrder(kViewZOrder);
    view_->setName("LoadingView");
    if (Node* scene = Stage::getInstance()->runningScene()) scene->addChild(view_);
}

void LoadingManager::tick() {
    if (current_) {
        watchCurrentStep();
    } else if (queuedCount() > 0) {
        beginNextStep();
    } else {
        finish();
    }
}

void LoadingManager::watchCurrentStep() {
    // Its check may end the run.
    const Retained<LoadingTask> step = current_;
    showStatusOf(*step);
    if (!step->isFinished() || destroyed_) return;

    if (step->isFailed()) {
        ObserverManager::postMessage("LoadingStatus", "内容加载失败");
        // `finished_` is still false here, so `onFinished` is not called for a failed run.
        fail();
        return;
    }
    current_.reset();
    if (queuedCount() == 0 && type_ != LoadingType::Large) hide();
}

void LoadingManager::showStatusOf(LoadingTask& step) {
    if (step.status().empty()) return;
    if (auto* label = view_ ? view_->find<Text>("StatusLabel") : nullptr) label->setText(step.status());
    step.setStatus("");
}

void LoadingManager::beginNextStep() {
    {
        // The lock covers only the removal. A step's start may call `addTask`, which locks the
        // same non-recursive mutex.
        const std::lock_guard lock{queueLock_};
        current_ = queue_.front();
        queue_.pop_front();
    }
    // Its start may end the run.
    const Retained<LoadingTask> step = current_;
    step->start();
    if (type_ != LoadingType::Large || destroyed_) return;

    // Three steps without a percentage of their own show 33, 66 and 100: 100 / 3, then 33 + 67 /
    // 2, then 66 + 34 / 1.
    const int evenShare = (kComplete - progress_) / (queuedCount() + 1);
    progress_ = step->expectPercent() > 0 ? step->expectPercent() : progress_ + evenShare;
    postProgress(progress_);
}

int LoadingManager::queuedCount() const {
    const std::lock_guard lock{queueLock_};
    return static_cast<int>(queue_.size());
}

void LoadingManager::finish() {
    Scheduler::getInstance()->cancelAll(this);
    // Set before `destroy`, which calls `onFinished` only for a finished run.
    finished_ = true;
    // If the view answers this post at once with "LoadingFinished", the run is already destroyed
    // and the call below returns without effect.
    if (type_ == LoadingType::Large) postProgress(kComplete);
    // Without a view nobody would post "LoadingFinished".
    if (type_ != LoadingType::Large || !view_) destroy();
}

void LoadingManager::hide() {
    if (view_) view_->setVisible(false);
}

void LoadingManager::destroy() {
    if (std::exchange(destroyed_, true)) return;
    // Callers further up are still inside this run.
    FramePool::keep(this);
    Scheduler::getInstance()->cancelAll(this);
    ObserverManager::removeObserver(this);
    std::erase(LiveRuns::getInstance()->instances, this);

    if (view_) view_->removeFromParent();
    view_.reset();
    current_.reset();
    std::deque<Retained<LoadingTask>> abandoned;
    {
        const std::lock_guard lock{queueLock_};
        // Swapped out so that the dropped tasks die after the lock is released, when their
        // captured objects can reach the queue again.
        abandoned.swap(queue_);
    }
    // Taken out of the member and called last, when the run has already left the live list and its
    // view is gone.
    const auto onFinished = std::exchange(onFinished_, nullptr);
    if (finished_ && onFinished) onFinished();
}

}  // namespace Quillmoor
