#pragma once

#include <string_view>
#include <type_traits>

#include "engine/java/Value.h"

namespace Tavin::Java {

/// How JNI spells the Java type that `T` crosses as. Empty for a `Ref`, which stands for any other class.
template <class T>
constexpr std::string_view descriptorOf() {
    if (std::is_void_v<T>) return "V";
    if (std::is_same_v<T, bool>) return "Z";
    if (std::is_same_v<T, std::int32_t>) return "I";
    if (std::is_same_v<T, std::int64_t>) return "J";
    if (std::is_same_v<T, float>) return "F";
    if (std::is_same_v<T, double>) return "D";
    if (std::is_convertible_v<T, std::string_view>) return "Ljava/lang/String;";
    if (std::is_same_v<T, Texts>) return "[Ljava/lang/String;";
    if (std::is_same_v<T, std::vector<std::int32_t>>) return "[I";
    if (std::is_same_v<T, std::vector<double>>) return "[D";
    if (std::is_same_v<T, TextMap>) return "Ljava/util/HashMap;";
    return std::is_same_v<T, Ref> ? "" : "no Java type";
}

namespace Detail {

constexpr bool take(std::string_view& rest, std::string_view expected) {
    if (!rest.starts_with(expected)) return false;
    rest.remove_prefix(expected.size());
    return true;
}

template <class T>
constexpr bool takeType(std::string_view& rest) {
    if (!std::is_same_v<T, Ref>) return take(rest, descriptorOf<T>());
    const std::string_view objectType = rest.substr(0, rest.find(';') + 1);
    return objectType.starts_with('L') && objectType != descriptorOf<std::string>() && take(rest, objectType);
}

/// Never defined: the compiler names it when a signature is refused.
void signatureDoesNotFitTheTypesOfTheCall();

}  // namespace Detail

template <class Result, class... Args>
constexpr bool fitsMethod(std::string_view signature) {
    return Detail::take(signature, "(") && (Detail::takeType<Args>(signature) && ...) && Detail::take(signature, ")") &&
           Detail::takeType<Result>(signature) && signature.empty();
}

/// A method's JNI signature, such as "(DD)V". One that does not fit the C++ types of the call does not compile.
template <class Result, class... Args>
struct CheckedSignature {
    consteval CheckedSignature(const char* signature) : text(signature) {
        if (!fitsMethod<Result, Args...>(signature)) Detail::signatureDoesNotFitTheTypesOfTheCall();
    }

    const char* text;
};

template <class Result, class... Args>
using Signature = std::type_identity_t<CheckedSignature<Result, std::decay_t<Args>...>>;

}  // namespace Tavin::Java
