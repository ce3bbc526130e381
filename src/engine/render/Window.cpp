/*
 * Opens an SDL window with an OpenGL ES 2 context and turns SDL's events into calls of the
 * handlers. `open` depends on its order: hints before the video subsystem starts, context
 * attributes before the window is created, the context last. If a step after the first fails, the
 * half-built window is destroyed, and its destructor copes with a missing context or window.
 * Later, `pumpEvents` passes each queued event to `handle`, which sorts it by type and sends it
 * on.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"

namespace Tavin {
namespace {

// SDL reads these attributes when it creates the window and the context; set later, they would
// have no effect on either.
void describeContext() {
    constexpr int kBitsPerChannel = 8;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, kBitsPerChannel);
    }
}

void setHints() {
    // Signals belong to the Java VM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The click that brings the window to the front is a touch too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // On X11, SDL by default asks the window manager to stop compositing for the window; this
    // leaves compositing on.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

template <class Handler, class... Args>
void tell(Handler handler, const Args&... args) {
    // A copy, since the handler may replace itself.
    if (handler) handler(args...);
}

}  // namespace

std::unique_ptr<Window> Window::open(const std::string& title, Size size) {
    setHints();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logLine("[Error][Window::open] No display: %s", SDL_GetError());
        return nullptr;
    }
    // From here on the destructor balances the start of the video subsystem, so the later returns
    // need no cleanup of their own.
    std::unique_ptr<Window> window{new Window};
    describeContext();
    window->window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, truncated(size.width),
                         truncated(size.height), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!window->window_) {
        logLine("[Error][Window::open] No window: %s", SDL_GetError());
        return nullptr;
    }
    window->reportSize();
    return window->createContext() ? std::move(window) : nullptr;
}

// The context goes before its window, and the window before the subsystem that made it.
Window::~Window() {
    destroyContext();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::createContext() {
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        logLine("[Error][Window::createContext] No OpenGL ES 2: %s", SDL_GetError());
        return false;
    }
    SDL_GL_SetSwapInterval(0);
    // SDL has made the new context current, so the renderer can already use it here.
    Renderer::getInstance()->attachContext();
    return true;
}

void Window::destroyContext() {
    // The renderer lets go while the context still exists. The pointer is cleared on the way, so a
    // second call does nothing.
    if (!context_) return;
    Renderer::getInstance()->detachContext();
    SDL_GL_DeleteContext(std::exchange(context_, nullptr));
}

// After a failure there is no context, and `present` does nothing until a later call succeeds.
bool Window::recreateContext() {
    destroyContext();
    return createContext();
}

void Window::present() {
    if (context_) SDL_GL_SwapWindow(window_);
}

void Window::reportSize() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    Stage::getInstance()->setScreenSize({static_cast<float>(width), static_cast<float>(height)});
}

void Window::pumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return handlePointer(event.type == SDL_MOUSEBUTTONDOWN ? Pointer::Down : Pointer::Up, event.button.x,
                                 event.button.y);
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK) handlePointer(Pointer::Moved, event.motion.x, event.motion.y);
            return;
        // SDL repeats this event while a key is held, and the repeats are passed on too.
        case SDL_KEYDOWN: return handleKey(event.key.keysym.sym);
        case SDL_TEXTINPUT: return tell(handlers_.text, std::string{event.text.text});
        case SDL_WINDOWEVENT: return handleWindowChange(event.window.event);
        case SDL_RENDER_DEVICE_RESET: recreateContext(); return;
        case SDL_QUIT: return tell(handlers_.close);
        default: return;
    }
}

void Window::handleWindowChange(int change) {
    switch (change) {
        // Comes for changes made by the program as well as by the user, which
        // SDL_WINDOWEVENT_RESIZED does not.
        case SDL_WINDOWEVENT_SIZE_CHANGED: return reportSize();
        case SDL_WINDOWEVENT_MINIMIZED: return setMinimised(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return setMinimised(false);
        default: return;
    }
}

void Window::handlePointer(Pointer phase, int x, int y) {
    tell(handlers_.pointer, phase, Vec2{x, y});
}

void Window::handleKey(int code) {
    switch (code) {
        case SDLK_BACKSPACE: return tell(handlers_.key, Key::Backspace);
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return tell(handlers_.key, Key::Enter);
        case SDLK_ESCAPE:
        // The Back key of Android counts as Escape.
        case SDLK_AC_BACK: return tell(handlers_.key, Key::Escape);
        default: return;
    }
}

void Window::setMinimised(bool minimised) {
    // Maximising a window that is already shown sets false over false, and the handler is not
    // called.
    if (std::exchange(isMinimised_, minimised) != minimised) tell(handlers_.minimised, minimised);
}

}  // namespace Tavin
