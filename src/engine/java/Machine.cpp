#include "engine/java/Machine.h"

#include "engine/java/Entry.h"

namespace Tavin::Java {
namespace {

/// Detaches a thread that we attached when it ends, as the machine demands.
struct Attachment {
    JavaVM* vm = nullptr;

    ~Attachment() {
        if (vm) vm->DetachCurrentThread();
    }
};

/// Frees every local reference made while it lives.
class LocalFrame {
public:
    LocalFrame(JNIEnv* env, std::size_t capacity)
        : env_(env), isOpen_(env->PushLocalFrame(static_cast<jint>(capacity)) == JNI_OK) {}
    LocalFrame(const LocalFrame&) = delete;
    ~LocalFrame() {
        if (isOpen_) env_->PopLocalFrame(nullptr);
    }

private:
    JNIEnv* env_;
    bool isOpen_;
};

struct ArgumentConverter {
    JNIEnv* env;

    jvalue operator()(std::monostate /*nothing*/) const { return {.l = nullptr}; }
    jvalue operator()(bool flag) const { return {.z = flag}; }
    jvalue operator()(std::int32_t number) const { return {.i = number}; }
    jvalue operator()(std::int64_t number) const { return {.j = number}; }
    jvalue operator()(float number) const { return {.f = number}; }
    jvalue operator()(double number) const { return {.d = number}; }
    jvalue operator()(const auto& object) const { return {.l = toJava(env, object)}; }
};

/// JNI's three ways to a value of one type.
template <class T>
struct Accessors {
    T (JNIEnv::*callMethod)(jobject, jmethodID, const jvalue*);
    T (JNIEnv::*callStaticMethod)(jclass, jmethodID, const jvalue*);
    T (JNIEnv::*readField)(jobject, jfieldID);
};

/// One request on its way through JNI. Each step stops at a pending exception, which it leaves to the caller.
class Invocation {
public:
    Invocation(JNIEnv* env, const Request& request) : env_(env), request_(request) {}

    Value run() {
        if (!findClass() || !findMember() || !convertArguments()) return {};
        if (request_.kind != Request::Kind::Constructor) return result();
        return objectValue(env_->NewObjectA(class_, method_, arguments_.data()));
    }

private:
    bool findClass() {
        target_ = toJava(env_, request_.target);
        if (request_.className) {
            class_ = env_->FindClass(request_.className);
        } else if (target_) {
            class_ = env_->GetObjectClass(target_);
        }
        return class_ != nullptr;
    }

    bool findMember() {
        if (request_.kind == Request::Kind::Field) {
            field_ = env_->GetFieldID(class_, request_.member, request_.signature);
        } else if (request_.kind == Request::Kind::StaticMethod) {
            method_ = env_->GetStaticMethodID(class_, request_.member, request_.signature);
        } else {
            method_ = env_->GetMethodID(class_, request_.member, request_.signature);
        }
        return field_ || method_;
    }

    bool convertArguments() {
        for (const Value& argument : request_.arguments) {
            arguments_.push_back(std::visit(ArgumentConverter{env_}, argument));
            if (env_->ExceptionCheck()) return false;
        }
        return true;
    }

    Value result() {
        using Env = JNIEnv;
        switch (request_.resultType().front()) {
            case 'V': fetch<void>({&Env::CallVoidMethodA, &Env::CallStaticVoidMethodA}); return {};
            case 'Z':
                return 0 != fetch<jboolean>(
                                {&Env::CallBooleanMethodA, &Env::CallStaticBooleanMethodA, &Env::GetBooleanField});
            case 'I': return fetch<jint>({&Env::CallIntMethodA, &Env::CallStaticIntMethodA, &Env::GetIntField});
            case 'J': return fetch<jlong>({&Env::CallLongMethodA, &Env::CallStaticLongMethodA, &Env::GetLongField});
            case 'F': return fetch<jfloat>({&Env::CallFloatMethodA, &Env::CallStaticFloatMethodA, &Env::GetFloatField});
            case 'D':
                return fetch<jdouble>({&Env::CallDoubleMethodA, &Env::CallStaticDoubleMethodA, &Env::GetDoubleField});
            default:
                return objectValue(
                    fetch<jobject>({&Env::CallObjectMethodA, &Env::CallStaticObjectMethodA, &Env::GetObjectField}));
        }
    }

    template <class T>
    T fetch(const Accessors<T>& accessors) {
        if (field_) return (env_->*accessors.readField)(target_, field_);
        if (target_) return (env_->*accessors.callMethod)(target_, method_, arguments_.data());
        return (env_->*accessors.callStaticMethod)(class_, method_, arguments_.data());
    }

    Value objectValue(jobject object) const {
        if (env_->ExceptionCheck() || !object) return {};
        const std::string_view type = request_.resultType();
        if (type == descriptorOf<std::string>()) return textOf(env_, static_cast<jstring>(object));
        if (type == descriptorOf<Texts>()) return textsOf(env_, static_cast<jobjectArray>(object));
        if (type == descriptorOf<std::vector<std::int32_t>>()) return numbersOf(env_, static_cast<jintArray>(object));
        if (type == descriptorOf<std::vector<double>>()) return numbersOf(env_, static_cast<jdoubleArray>(object));
        return refOf(env_, object);
    }

    JNIEnv* env_;
    const Request& request_;
    jobject target_ = nullptr;
    jclass class_ = nullptr;
    jmethodID method_ = nullptr;
    jfieldID field_ = nullptr;
    std::vector<jvalue> arguments_;
};

/// Clears the pending exception and answers what it says of itself.
std::string takeException(JNIEnv* env) {
    const jthrowable exception = env->ExceptionOccurred();
    env->ExceptionClear();
    const jmethodID toString = env->GetMethodID(env->GetObjectClass(exception), "toString", "()Ljava/lang/String;");
    const jobject description = env->CallObjectMethod(exception, toString);
    if (!env->ExceptionCheck()) return textOf(env, static_cast<jstring>(description));
    env->ExceptionClear();
    return "an exception";
}

}  // namespace

void Machine::connect(JavaVM* vm) {
    vm_ = vm;
    setSide(this);
}

JNIEnv* Machine::environment() const {
    if (!vm_) return nullptr;
    void* env = nullptr;
    if (vm_->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK) return static_cast<JNIEnv*>(env);

    if (vm_->AttachCurrentThreadAsDaemon(&env, nullptr) != JNI_OK) {
        logLine("AttachCurrentThread failed ");
        return nullptr;
    }
    thread_local Attachment attachment;
    attachment.vm = vm_;
    return static_cast<JNIEnv*>(env);
}

Value Machine::perform(const Request& request) {
    constexpr std::size_t kReferencesBesideArguments = 16;
    JNIEnv* env = environment();
    if (!env) return {};

    const LocalFrame frame{env, request.arguments.size() + kReferencesBesideArguments};
    Value answer = env->ExceptionCheck() ? Value{} : Invocation{env, request}.run();
    if (!env->ExceptionCheck()) return answer;
    logLine("[Error][Java] %s %s: %s", request.member, request.signature, takeException(env));
    return {};
}

}  // namespace Tavin::Java
