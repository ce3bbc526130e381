#pragma once

#include <initializer_list>
#include <memory>
#include <span>

#include "engine/java/Signature.h"

/// Calls into Java, from any thread:
///
///     activity().call("setLoadingProgress", "(I)V", percent);
///     activity().callOr<std::string>("android", "getModel", "()Ljava/lang/String;");
///     const Ref place = Class{"com/example/Place"}.construct("(DD)V", latitude, longitude);
///
/// A call answers its fallback when there is no Java side, no target, a null result, no such member or an exception.
/// The last two are logged. The fallback of `call` is the result's empty value, so calls chain through null.
namespace Tavin::Java {

/// What a Java side knows one of its objects by.
class Peer {
public:
    virtual ~Peer() = default;
};

/// A Java object, or null. The object lives as long as any copy of this does.
class Ref {
public:
    Ref() = default;
    explicit Ref(std::shared_ptr<const Peer> peer) : peer_(std::move(peer)) {}

    explicit operator bool() const { return peer_ != nullptr; }
    /// Whether both are copies of one reference.
    bool operator==(const Ref&) const = default;
    const Peer* peer() const { return peer_.get(); }

    template <class Result = void, class... Args>
    Result call(const char* method, Signature<Result, Args...> signature, const Args&... args) const;

    template <class Result, class... Args>
    Result callOr(Result fallback, const char* method, Signature<Result, Args...> signature, const Args&... args) const;

    /// A field that holds a number, a flag, a text or an array.
    template <class T>
    T field(const char* name) const;

private:
    std::shared_ptr<const Peer> peer_;
};

/// One use of a Java member.
struct Request {
    enum class Kind { Method, StaticMethod, Constructor, Field };

    Kind kind;
    /// Of a method or a field.
    const Peer* target;
    /// Of a static method or a constructor, with slashes.
    const char* className;
    const char* member;
    const char* signature;
    std::span<const Value> arguments;

    /// The descriptor of the type that a method or a field answers.
    std::string_view resultType() const;
};

/// Whatever carries out the calls: a virtual machine, as a rule.
class Side {
public:
    virtual ~Side() = default;

    virtual Value perform(const Request& request) = 0;
};

/// The side is not owned; null leaves the process without one.
void setSide(Side* side);

namespace Detail {

Value perform(Request request, std::initializer_list<Value> arguments);

template <class T>
Value valueOf(const T& argument) {
    if constexpr (std::is_convertible_v<T, std::string_view>) {
        return std::string{argument};
    } else {
        return argument;
    }
}

template <class Result>
Result answerOr(Value answer, Result fallback) {
    Result* result = std::get_if<Result>(&answer);
    return std::move(result ? *result : fallback);
}

template <class Result, class... Args>
Result answerTo(const Request& request, const Args&... args) {
    [[maybe_unused]] Value answer = perform(request, {valueOf(args)...});
    if constexpr (!std::is_void_v<Result>) return answerOr(std::move(answer), Result{});
}

}  // namespace Detail

/// A Java class, named with slashes.
class Class {
public:
    explicit constexpr Class(const char* name) : name_(name) {}

    template <class Result = void, class... Args>
    Result call(const char* staticMethod, Signature<Result, Args...> signature, const Args&... args) const {
        return Detail::answerTo<Result>({Request::Kind::StaticMethod, nullptr, name_, staticMethod, signature.text},
                                        args...);
    }

    template <class... Args>
    Ref construct(Signature<void, Args...> signature, const Args&... args) const {
        return Detail::answerTo<Ref>({Request::Kind::Constructor, nullptr, name_, "<init>", signature.text}, args...);
    }

private:
    const char* name_;
};

template <class Result, class... Args>
Result Ref::call(const char* method, Signature<Result, Args...> signature, const Args&... args) const {
    return Detail::answerTo<Result>({Request::Kind::Method, peer(), nullptr, method, signature.text}, args...);
}

template <class Result, class... Args>
Result Ref::callOr(Result fallback, const char* method, Signature<Result, Args...> signature,
                   const Args&... args) const {
    const Request request{Request::Kind::Method, peer(), nullptr, method, signature.text};
    return Detail::answerOr(Detail::perform(request, {Detail::valueOf(args)...}), std::move(fallback));
}

template <class T>
T Ref::field(const char* name) const {
    static_assert(!std::is_same_v<T, Ref>, "The class of an object field cannot be told from a Ref");
    // Each descriptor is a whole literal, so its text ends in a null.
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage)
    return Detail::answerTo<T>({Request::Kind::Field, peer(), nullptr, name, descriptorOf<T>().data()});
}

}  // namespace Tavin::Java
