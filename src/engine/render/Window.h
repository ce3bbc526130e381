#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Geometry.h"

struct SDL_Window;
union SDL_Event;

namespace Tavin {

/// The screen and its graphics context. One at a time, on the main thread. It keeps the `Stage` told of its size and
/// the `Renderer` of its context. A frame is `pumpEvents()`, `Stage::advance`, `Stage::draw`, `present()`.
class Window {
public:
    /// Of the left mouse button; it moves only while it is down.
    enum class Pointer { Down, Moved, Up };
    enum class Key { Backspace, Enter, Escape };

    /// Any may be empty.
    struct Handlers {
        /// The pixel is counted from the upper left corner, as `Stage::toDesignPoint` takes it.
        std::function<void(Pointer, Vec2 pixel)> pointer;
        std::function<void(Key)> key;
        /// What was typed, in UTF-8.
        std::function<void(const std::string&)> text;
        /// True when minimised, false when shown again.
        std::function<void(bool)> minimised;
        std::function<void()> close;
    };

    /// Null, and logged, when there is no display or no context. SDL_VIDEODRIVER=offscreen needs no display.
    static std::unique_ptr<Window> open(const std::string& title, Size size);
    Window(const Window&) = delete;
    ~Window();

    void setHandlers(Handlers handlers) { handlers_ = std::move(handlers); }
    /// Hands what happened since the last call to the handlers.
    void pumpEvents();
    /// Shows what was drawn. It does not wait for the display: the frame loop keeps the pace.
    void present();

    /// Replaces the context, as after the system has taken it away.
    bool recreateContext();

private:
    Window() = default;

    bool createContext();
    void destroyContext();
    void reportSize();
    void handle(const SDL_Event& event);
    void handleWindowChange(int change);
    void handlePointer(Pointer phase, int x, int y);
    void handleKey(int code);
    void setMinimised(bool minimised);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    Handlers handlers_;
    bool isMinimised_ = false;
};

}  // namespace Tavin
