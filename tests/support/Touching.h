#pragma once

#include <string_view>

#include "engine/widgets/Touches.h"

/// A finger and a keyboard that go through the real dispatch, so whatever covers a node takes its touch.
/// No frames pass: a drag has no speed, and throws no scroll view, unless the test runs frames between its moves.
/// A null node fails the test.
namespace Testing {

/// In world points.
Tavin::Vec2 centerOf(const Tavin::Node* node);

void press(Tavin::Vec2 point);
void press(const Tavin::Node* node);
void moveFingerTo(Tavin::Vec2 point);
void moveFingerBy(Tavin::Vec2 offset);
/// Lifts the finger where it is.
void release();

void tap(Tavin::Vec2 point);
void tap(const Tavin::Node* node);
/// Taps the first node of that name in the running scene that is shown.
void tap(std::string_view name);

/// Presses, moves in a few steps and releases.
void drag(Tavin::Vec2 from, Tavin::Vec2 to);
void drag(const Tavin::Node* from, const Tavin::Node* to);
void dragBy(const Tavin::Node* node, Tavin::Vec2 offset);

/// Taps the field, replaces its text and presses the return key.
void typeInto(const Tavin::Node* field, std::string_view text);

}  // namespace Testing
