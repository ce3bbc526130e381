#pragma once

#include <deque>
#include <mutex>

#include "core/loading/LoadingTask.h"
#include "core/notifications/ObserverManager.h"

namespace Tavin {
class Node;
}

namespace Quillmoor {

enum class LoadingType {
    Large = 1,       ///< the run after login, with progress and status texts
    Small = 2,       ///< a spinner for the short waits of the map and pet screens
    ScriptWait = 3,  ///< looks like `NetworkWait`; only scripts use it
    NetworkWait = 4,
};

/// A loading run: steps that are taken one after another behind a view. It keeps itself alive until it ends.
///
///     LoadingManager* run = LoadingManager::newInstance(LoadingType::Small);
///     run->addTask([](LoadingTask* step) { openScreen(); step->setFinished(); });
///     run->start();
class LoadingManager : public Object, public ObserverListener {
public:
    static LoadingManager* newInstance(LoadingType type);
    /// A small run of its own, whose one step does the work and ends it: two calls make two runs. Main thread.
    static void startSmallRun(std::function<void()> work);
    /// Ends every run of that type.
    static void clearLoading(LoadingType type);

    bool init(LoadingType type);

    /// Steps may be added while the run is under way. A `percent` of 0 leaves the progress to the run.
    void addTask(int percent, LoadingTask::Function start, LoadingTask::Function check = nullptr);
    void addTask(LoadingTask::Function start, LoadingTask::Function check = nullptr);
    /// A step a file, which is a picture, or a sprite sheet when it ends in ".plist" or has no extension.
    void addImageTask(int percent, const std::vector<std::string>& files);
    void addImageTask(const std::vector<std::string>& files) { addImageTask(0, files); }

    /// Shows the view and begins to tick. `onFinished` is called when the run ends after `finish`.
    void start(std::function<void()> onFinished = nullptr);
    /// Ends the run; a large one stays until its view posts "LoadingFinished".
    void finish();
    void fail() { destroy(); }
    void hide();

private:
    void showView();
    void tick();
    void watchCurrentStep();
    void showStatusOf(LoadingTask& step);
    void beginNextStep();
    int queuedCount() const;
    void destroy();

    LoadingType type_ = LoadingType::Small;
    bool started_ = false;
    bool finished_ = false;
    bool destroyed_ = false;
    int progress_ = 0;
    std::function<void()> onFinished_;
    Retained<Node> view_;
    Retained<LoadingTask> current_;

    mutable std::mutex queueLock_;
    std::deque<Retained<LoadingTask>> queue_;
};

}  // namespace Quillmoor
