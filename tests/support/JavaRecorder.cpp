#include "support/JavaRecorder.h"

#include <fmt/format.h>

namespace Testing {
namespace {

namespace fs = std::filesystem;

struct StandIn : Java::Peer {
    std::string name;
    JavaRecorder::Members members;
};

// Needs a non-null peer, so callers test first. A peer of another type throws `std::bad_cast`.
const StandIn& standInOf(const Java::Peer* peer) {
    return dynamic_cast<const StandIn&>(*peer);
}

/// From "a/b/Name" or "La/b/Name;".
std::string withoutPackage(std::string_view className) {
    if (className.ends_with(';')) className = className.substr(1, className.size() - 2);
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole name is kept.
    return std::string{className.substr(className.rfind('/') + 1)};
}

struct Describer {
    std::string operator()(std::monostate /*nothing*/) const { return "null"; }
    std::string operator()(const std::string& text) const { return '"' + text + '"'; }
    std::string operator()(const Java::Ref& object) const { return object ? standInOf(object.peer()).name : "null"; }
    // Unpacks the variant and returns to the overload for what it holds, so nested values describe
    // themselves.
    std::string operator()(const Java::Value& value) const { return std::visit(*this, value); }
    std::string operator()(const Java::TextMap& entries) const { return '{' + listOf(entries) + '}'; }
    std::string operator()(const Java::TextMap::value_type& entry) const { return entry.first + '=' + entry.second; }
    template <class T>
    std::string operator()(const std::vector<T>& elements) const {
        return '[' + listOf(elements) + ']';
    }
    std::string operator()(const auto& number) const { return fmt::format("{}", number); }

    std::string listOf(const auto& elements) const {
        std::string list;
        for (const auto& element : elements) list += (list.empty() ? "" : ", ") + (*this)(element);
        return list;
    }
};

Java::Texts namesIn(const fs::path& folder) {
    Java::Texts names;
    std::error_code missing;
    // With an error code a missing folder yields the end iterator, hence no names instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator{folder, missing}) names.push_back(entry.path().filename());
    return names;
}

const std::string& pathIn(const JavaRecorder::Call& call) {
    return std::get<std::string>(call.arguments.at(0));
}

}  // namespace

std::string JavaRecorder::Call::text() const {
    return target + '.' + method + '(' + Describer{}.listOf(arguments) + ')';
}

Java::Ref JavaRecorder::object(std::string className, Members members) {
    auto standIn = std::make_shared<StandIn>();
    standIn->name = std::move(className);
    standIn->members = std::move(members);
    return Java::Ref{std::move(standIn)};
}

void JavaRecorder::startActivity(const fs::path& data, const fs::path& package) {
    fs::create_directories(data / "lib");
    fs::create_directories(data / "cache");
    answer("getLibPath", (data / "lib").string());
    answer("getSDCardCachePath", (data / "cache").string());
    answer("getWidth", 1136);
    answer("getHeight", 640);
    answerWith("getFiles", [](const Call& call) { return namesIn(pathIn(call)); });
    answerWith("isFileExist", [package](const Call& call) {
        // `relative_path` drops a leading slash; with it, `package / "/a.png"` would be just
        // `/a.png`.
        return !package.empty() && fs::exists(package / fs::path{pathIn(call)}.relative_path());
    });
    Java::keepActivity(object("TavinActivity"));
}

void JavaRecorder::answer(const std::string& method, Java::Value value) {
    answerWith(method, [value = std::move(value)](const Call&) { return value; });
}

void JavaRecorder::answerWith(const std::string& method, Responder responder) {
    const std::lock_guard lock{mutex_};
    responders_[method] = std::move(responder);
}

std::vector<std::string> JavaRecorder::calls() const {
    const std::lock_guard lock{mutex_};
    std::vector<std::string> texts;
    for (const Call& call : calls_) texts.push_back(call.text());
    return texts;
}

std::vector<JavaRecorder::Call> JavaRecorder::callsTo(std::string_view method) const {
    const std::lock_guard lock{mutex_};
    std::vector<Call> matching = calls_;
    std::erase_if(matching, [method](const Call& call) { return call.method != method; });
    return matching;
}

void JavaRecorder::forgetCalls() {
    const std::lock_guard lock{mutex_};
    calls_.clear();
}

JavaRecorder::Responder JavaRecorder::record(const Call& call) {
    const std::lock_guard lock{mutex_};
    calls_.push_back(call);
    const auto responder = responders_.find(call.method);
    // Returns a copy, so `perform` runs it after the lock is released and a responder may itself
    // call `answer` or `calls` without deadlock.
    return responder == responders_.end() ? nullptr : responder->second;
}

Java::Value JavaRecorder::perform(const Java::Request& request) {
    using Kind = Java::Request::Kind;
    // A request without a target takes its name from the class: `a/b/Name` becomes `Name`.
    const Call call{request.target ? standInOf(request.target).name : withoutPackage(request.className),
                    request.member,
                    request.signature,
                    {request.arguments.begin(), request.arguments.end()}};
    // Constructions are not recorded; the arguments become part of the name, as in `Point(1, 2)`.
    if (request.kind == Kind::Constructor) return object(call.target + '(' + Describer{}.listOf(call.arguments) + ')');

    // Reading a field is neither recorded nor answered by a responder, even one registered under
    // the same name.
    const Responder responder = request.kind == Kind::Field ? nullptr : record(call);
    if (request.target) {
        const Members& members = standInOf(request.target).members;
        // A method call is already recorded by now, so one answered by a member still shows in
        // `calls()`.
        if (const auto own = members.find(call.method); own != members.end()) return own->second;
    }
    if (responder) return responder(call);
    if (request.resultType().starts_with('L')) return object(withoutPackage(request.resultType()));
    return {};
}

}  // namespace Testing
