/*
 * Feeds hand-made SDL events through the event queue and checks what the window passes to its
 * handlers. The handlers append to one shared list, so a single comparison covers the values,
 * their order and the absence of extra calls.
 */
#include <SDL_events.h>

#include "engine/base/Format.h"
#include "support/DrawingTest.h"

namespace Testing {
namespace {

using WindowTest = DrawingTest;

TEST_F(WindowTest, HandsOnWhatThePlayerDoesAndNothingElse) {
    std::vector<std::string> heard;
    window_->setHandlers({
        .pointer = [&](Window::Pointer phase,
                       Vec2 at) { heard.push_back(formatText("pointer %d at %g,%g", phase, at.x, at.y)); },
        .key = [&](Window::Key key) { heard.push_back(formatText("key %d", key)); },
        .text = [&](const std::string& text) { heard.push_back(text); },
        .minimised = [&](bool minimised) { heard.emplace_back(minimised ? "away" : "back"); },
        .close = [&] { heard.emplace_back("close"); },
    });
    // Four of these must leave no trace: the motion with no button held, the right button, the
    // plain letter key, and the first restore, which has no minimise before it. The later motion
    // carries the left button's mask, which makes it a drag.
    SDL_Event events[] = {
        {.motion = {.type = SDL_MOUSEMOTION, .x = 9, .y = 9}},
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}},
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 1, .y = 2}},
        {.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = 3, .y = 4}},
        {.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 5, .y = 6}},
        {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_a}}},
        {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_RETURN}}},
        {.text = {SDL_TEXTINPUT, 0, 0, "靈"}},
        {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}},
        {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}},
        {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}},
        {.type = SDL_QUIT},
    };
    // SDL copies the event into its queue; the handlers hear of it when pumpEvents drains that
    // queue.
    for (SDL_Event& event : events) SDL_PushEvent(&event);
    window_->pumpEvents();

    EXPECT_THAT(heard, ::testing::ElementsAre("pointer 0 at 1,2", "pointer 1 at 3,4", "pointer 2 at 5,6", "key 1", "靈",
                                              "away", "back", "close"));
}

}  // namespace
}  // namespace Testing
