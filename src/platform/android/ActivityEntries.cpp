// The native methods of cn.orvelle.app.TavinActivity.

#include "core/Engine.h"
#include "engine/java/Activity.h"
#include "engine/java/Entry.h"

using namespace Quillmoor;

extern "C" {

JNIEXPORT void Java_cn_orvelle_app_TavinActivity_initJVM(JNIEnv* env, jobject activity) {
    Java::guarded([&] { Java::keepActivity(Java::refOf(env, activity)); });
}

}  // extern "C"
