#pragma once

namespace Tavin {

/// Gives `T` a `getInstance()`. The instance is made on first use, and its `init()` is run when it has one.
/// It is never destroyed, so nothing depends on the order in which statics die.
///
/// A class that hides its constructor or `init()` befriends `Singleton`.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T* getInstance() {
        static T* const instance = [] {
            T* made = new T;
            if constexpr (requires { made->init(); }) made->init();
            return made;
        }();
        return instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;
};

}  // namespace Tavin
