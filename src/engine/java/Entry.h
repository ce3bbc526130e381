#pragma once

#include <jni.h>

#include <exception>
#include <source_location>

#include "engine/base/Log.h"
#include "engine/java/Java.h"

/// What a JNI entry point needs: a guard, and conversions of its arguments and its result.
namespace Tavin::Java {

/// Runs an entry point's body. An exception is logged and goes no further; Java then gets 0, false or null.
template <class Body>
std::invoke_result_t<Body> guarded(Body body, std::source_location entry = std::source_location::current()) noexcept {
    try {
        return body();
    } catch (const std::exception& failure) {
        logLine("[Error][%s] %s", entry.function_name(), failure.what());
    } catch (...) {
        logLine("[Error][%s] Unknown exception", entry.function_name());
    }
    return std::invoke_result_t<Body>();
}

// From Java. Null gives the empty value. Texts are UTF-8 on our side.

std::string textOf(JNIEnv* env, jstring text);
Texts textsOf(JNIEnv* env, jobjectArray texts);
std::vector<std::int32_t> numbersOf(JNIEnv* env, jintArray numbers);
std::vector<double> numbersOf(JNIEnv* env, jdoubleArray numbers);
Ref refOf(JNIEnv* env, jobject object);

// To Java, each as a new local reference. Bytes that are no UTF-8 become U+FFFD.

jstring toJava(JNIEnv* env, const std::string& text);
jobjectArray toJava(JNIEnv* env, const Texts& texts);
jintArray toJava(JNIEnv* env, const std::vector<std::int32_t>& numbers);
jdoubleArray toJava(JNIEnv* env, const std::vector<double>& numbers);
jobject toJava(JNIEnv* env, const TextMap& entries);
jobject toJava(JNIEnv* env, const Peer* object);
inline jobject toJava(JNIEnv* env, const Ref& object) {
    return toJava(env, object.peer());
}

}  // namespace Tavin::Java
