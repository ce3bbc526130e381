#pragma once

#include <initializer_list>
#include <map>
#include <set>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/JsonView.h"

namespace Tavin {

/// The keys of one node of a layout. Layouts are written by hand, so a value of the wrong form, and a key that
/// nobody reads, throw a `LayoutFault`. A key that is not there answers the fallback.
class NodeKeys {
public:
    /// What stands for "{name}" in texts.
    using Variables = std::map<std::string, std::string>;

    template <class T>
    using Choices = std::initializer_list<std::pair<const char*, T>>;

    NodeKeys(JsonView node, Variables variables, Size parentSize);

    /// The key that names the node's kind.
    const std::string& kind() const { return kind_; }
    const Variables& variables() const { return variables_; }
    Size parentSize() const { return parentSize_; }
    void define(const std::string& name, std::string text) { variables_[name] = std::move(text); }
    /// Defines the node's own variables.
    void defineWith();

    bool has(const std::string& key) const { return node_.has(key); }
    JsonView take(const std::string& key);
    std::string text(const std::string& key, const std::string& fallback = {});
    bool flag(const std::string& key, bool fallback = false);
    float number(const std::string& key, float fallback = 0);
    int integer(const std::string& key, int fallback = 0);
    Color color(const std::string& key, Color fallback);
    /// Two numbers or shares of the parent's size; one number stands for both.
    Vec2 pair(const std::string& key, Vec2 fallback = {0, 0});
    Size size(const std::string& key, Size fallback = {});

    /// The first choice is the fallback.
    template <class T>
    T choice(const std::string& key, Choices<T> choices) {
        const std::string word = text(key, choices.begin()->first);
        for (const auto& [name, value] : choices) {
            if (word == name) return value;
        }
        refuse(key, "is no word that it takes");
    }

    void checkAllTaken() const;
    [[noreturn]] void refuse(const std::string& key, const std::string& reason) const;

private:
    std::string substituted(std::string text) const;
    float length(const std::string& key, JsonView value, float whole) const;

    JsonView node_;
    Variables variables_;
    Size parentSize_;
    std::string kind_;
    std::set<std::string> taken_;
};

}  // namespace Tavin
