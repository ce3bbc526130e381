#pragma once

namespace Quillmoor {

/// A way up: an interface that a lower floor declares and calls, a higher floor implements, and `app/` connects.
/// Until then `get()` is the interface itself, whose own methods say what holds with nothing above.
template <class Interface>
class Seam {
public:
    virtual ~Seam() = default;

    static Interface& get() {
        static Interface unconnected;
        return connected_ ? *connected_ : unconnected;
    }

    /// The implementation is not owned; null disconnects.
    static void connect(Interface* implementation) { connected_ = implementation; }

private:
    static inline Interface* connected_ = nullptr;
};

}  // namespace Quillmoor
