#pragma once

#include <jni.h>

#include "engine/base/Singleton.h"
#include "engine/java/Java.h"

namespace Tavin::Java {

/// The Java side that is the process's virtual machine.
class Machine : public Side, public Singleton<Machine> {
public:
    /// From now on calls into Java go to this machine.
    void connect(JavaVM* vm);

    /// The calling thread's environment, or null. A thread that Java does not know is attached until it ends.
    JNIEnv* environment() const;

    Value perform(const Request& request) override;

private:
    JavaVM* vm_ = nullptr;
};

}  // namespace Tavin::Java
