#pragma once

#include <filesystem>
#include <functional>
#include <mutex>

#include "engine/java/Activity.h"

namespace Testing {

namespace Java = Tavin::Java;

/// The Java side while it lives: it writes down every call and answers as it was told to.
///
/// A method that answers an object and was told nothing answers a stand-in named for its class, so that chains
/// such as `getUIFragment().getMapNormal()` reach their end. Any other call that was told nothing gets its fallback.
class JavaRecorder : public Java::Side {
public:
    struct Call {
        /// The class, without its package.
        std::string target;
        std::string method;
        std::string signature;
        std::vector<Java::Value> arguments;

        /// As in `UIFragment.setEventPOI(22.5, 114, 3)`. Texts are quoted; a constructed object shows its arguments.
        std::string text() const;
    };
    using Responder = std::function<Java::Value(const Call&)>;
    using Members = std::map<std::string, Java::Value>;

    JavaRecorder() { Java::setSide(this); }
    JavaRecorder(const JavaRecorder&) = delete;
    ~JavaRecorder() override { Java::setSide(nullptr); }

    /// An object to hand to the code under test, with the answers of its own fields and methods.
    static Java::Ref object(std::string className, Members members = {});

    /// Hands over an activity of 1136 x 640 pixels whose private and cache folders are `data`/lib and `data`/cache,
    /// and whose app package is `package`.
    void startActivity(const std::filesystem::path& data, const std::filesystem::path& package = {});

    /// Every method of that name answers this from now on; `{}` is null.
    void answer(const std::string& method, Java::Value value);
    void answerWith(const std::string& method, Responder responder);

    /// The `text()` of each method call so far.
    std::vector<std::string> calls() const;
    std::vector<Call> callsTo(std::string_view method) const;
    void forgetCalls();

    Java::Value perform(const Java::Request& request) override;

private:
    /// Answers the responder of the call's method, if it has one.
    Responder record(const Call& call);

    mutable std::mutex mutex_;
    std::vector<Call> calls_;
    std::map<std::string, Responder> responders_;
};

}  // namespace Testing
