/*
 * Copies texts, numbers and maps between Java and C++ over JNI and wraps Java objects for keeping.
 * What comes from Java is copied into C++ containers, so nothing has to be released to the JVM
 * later. The `toJava` functions answer new local references, which belong to the caller. A `Ref`
 * made by `refOf` holds a global reference instead and may outlive the native call.
 */
#include "engine/java/Entry.h"

#include "engine/base/Unicode.h"
#include "engine/java/Machine.h"

namespace Tavin::Java {
namespace {

/// Owns one global reference.
class GlobalReference : public Peer {
public:
    // The object that comes in is usually a local reference, valid only in its thread and native
    // call; the global one made here has neither limit.
    GlobalReference(JNIEnv* env, jobject object) : object_(env->NewGlobalRef(object)) {}
    GlobalReference(const GlobalReference&) = delete;
    ~GlobalReference() override {
        // The last owner may let go on another thread, and a JNIEnv belongs to one thread, so the
        // environment is asked for here and not stored. Without one the reference is not deleted.
        if (JNIEnv* env = Machine::getInstance()->environment()) env->DeleteGlobalRef(object_);
    }

    jobject object() const { return object_; }

private:
    jobject object_;
};

/// Owns one local reference.
template <class T>
class Local {
public:
    Local(JNIEnv* env, T object) : env_(env), object_(object) {}
    Local(const Local&) = delete;
    // Frees the reference at once. Otherwise it would last until the native call returns, and a
    // loop over a long array could fill the table of local references.
    ~Local() { env_->DeleteLocalRef(object_); }

    T get() const { return object_; }

private:
    JNIEnv* env_;
    T object_;
};

jsize lengthOf(const auto& elements) {
    return static_cast<jsize>(elements.size());
}

std::size_t lengthOf(JNIEnv* env, jarray array) {
    return array ? static_cast<std::size_t>(env->GetArrayLength(array)) : 0;
}

}  // namespace

// Texts cross as UTF-16, because JNI's own "UTF" is not UTF-8 for characters outside the basic plane.
std::string textOf(JNIEnv* env, jstring text) {
    if (!text) return {};
    // The length counts UTF-16 units, not characters: U+1F600 takes two.
    std::u16string units(static_cast<std::size_t>(env->GetStringLength(text)), u'\0');
    env->GetStringRegion(text, 0, lengthOf(units), reinterpret_cast<jchar*>(units.data()));
    return toUtf8(units);
}

Texts textsOf(JNIEnv* env, jobjectArray texts) {
    // A null array gives an empty list, and a null element an empty text.
    Texts copies(lengthOf(env, texts));
    for (jsize index = 0; std::string & copy : copies) {
        const Local element{env, static_cast<jstring>(env->GetObjectArrayElement(texts, index++))};
        copy = textOf(env, element.get());
    }
    return copies;
}

std::vector<std::int32_t> numbersOf(JNIEnv* env, jintArray numbers) {
    std::vector<std::int32_t> copies(lengthOf(env, numbers));
    // JNI does not accept a null array here; without one the list is already empty.
    if (numbers) env->GetIntArrayRegion(numbers, 0, lengthOf(copies), copies.data());
    return copies;
}

std::vector<double> numbersOf(JNIEnv* env, jdoubleArray numbers) {
    std::vector<double> copies(lengthOf(env, numbers));
    if (numbers) env->GetDoubleArrayRegion(numbers, 0, lengthOf(copies), copies.data());
    return copies;
}

Ref refOf(JNIEnv* env, jobject object) {
    return object ? Ref{std::make_shared<GlobalReference>(env, object)} : Ref{};
}

jstring toJava(JNIEnv* env, const std::string& text) {
    const std::u16string units = toUtf16(text);
    // The length is passed along, so a zero character within the text does not end it.
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), lengthOf(units));
}

jobjectArray toJava(JNIEnv* env, const Texts& texts) {
    const Local stringClass{env, env->FindClass("java/lang/String")};
    const jobjectArray array = env->NewObjectArray(lengthOf(texts), stringClass.get(), nullptr);
    // JNI has left a Java exception pending in this case, which Java sees when the native call
    // returns.
    if (!array) return nullptr;
    for (jsize index = 0; const std::string& text : texts) {
        // The temporary lives until the end of the statement: long enough for the array to take
        // its own reference, and gone before the next element.
        env->SetObjectArrayElement(array, index++, Local{env, toJava(env, text)}.get());
    }
    return array;
}

jintArray toJava(JNIEnv* env, const std::vector<std::int32_t>& numbers) {
    const jintArray array = env->NewIntArray(lengthOf(numbers));
    if (array) env->SetIntArrayRegion(array, 0, lengthOf(numbers), numbers.data());
    return array;
}

jdoubleArray toJava(JNIEnv* env, const std::vector<double>& numbers) {
    const jdoubleArray array = env->NewDoubleArray(lengthOf(numbers));
    if (array) env->SetDoubleArrayRegion(array, 0, lengthOf(numbers), numbers.data());
    return array;
}

jobject toJava(JNIEnv* env, const TextMap& entries) {
    const Local mapClass{env, env->FindClass("java/util/HashMap")};
    const jmethodID put =
        env->GetMethodID(mapClass.get(), "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
    const jobject map = env->NewObject(mapClass.get(), env->GetMethodID(mapClass.get(), "<init>", "()V"));
    if (!map) return nullptr;
    for (const auto& [key, value] : entries) {
        // The keys are distinct, so `put` answers null and there is no reference to free.
        env->CallObjectMethod(map, put, Local{env, toJava(env, key)}.get(), Local{env, toJava(env, value)}.get());
        // Most JNI calls are forbidden while an exception is pending, so the loop stops and the
        // map goes back with the entries it has.
        if (env->ExceptionCheck()) break;
    }
    return map;
}

jobject toJava(JNIEnv* env, const Peer* object) {
    // A null pointer and a peer of another kind both fail the cast and become a Java null.
    // Otherwise the caller gets a local reference of its own, and the global one stays with its
    // owner.
    const auto* reference = dynamic_cast<const GlobalReference*>(object);
    return reference ? env->NewLocalRef(reference->object()) : nullptr;
}

}  // namespace Tavin::Java
