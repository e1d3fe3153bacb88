// The phone's host: the game's calls into the host activity go through JNI to its static
// methods, and the activity's reward callback comes back in through an exported native method.
#include <jni.h>

#include <atomic>
#include <string>

#include "engine/log.h"
#include "game/host/obj_class.h"

namespace {

std::atomic<JavaVM*> javaVm{nullptr};

// The JNIEnv of the calling thread. The engine's thread is attached by the host already; any
// other thread is attached for this call only, so it never ends while still attached (an
// attached thread that ends keeps the VM from shutting down).
class ThreadEnv {
public:
    explicit ThreadEnv(JavaVM* vm) : vm_(vm) {
        void* env = nullptr;
        jint status = vm_->GetEnv(&env, JNI_VERSION_1_6);
        if (status == JNI_OK) {
            env_ = static_cast<JNIEnv*>(env);
        } else if (status == JNI_EDETACHED) {
            attached_ = attach();
        }
    }
    ~ThreadEnv() {
        if (attached_) vm_->DetachCurrentThread();
    }
    ThreadEnv(const ThreadEnv&) = delete;
    ThreadEnv& operator=(const ThreadEnv&) = delete;

    JNIEnv* env() const { return env_; }

private:
    bool attach() {
#ifdef __ANDROID__
        // Android's jni.h types the out parameter as JNIEnv**, the JDK's as void**.
        return vm_->AttachCurrentThread(&env_, nullptr) == JNI_OK;
#else
        return vm_->AttachCurrentThread(reinterpret_cast<void**>(&env_), nullptr) == JNI_OK;
#endif
    }

    JavaVM* vm_;
    JNIEnv* env_ = nullptr;
    bool attached_ = false;
};

// A failed lookup or a throwing host method leaves a Java exception pending; any further JNI
// call on this thread would then abort the process, so it is dropped here.
bool clearPendingException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// Calls the host activity's static "()V" method; a host without it is skipped with a warning.
void callHostMethod(const char* name) {
    JavaVM* vm = javaVm.load();
    if (!vm) return;
    ThreadEnv threadEnv(vm);
    JNIEnv* env = threadEnv.env();
    if (!env) return;

    const std::string className = AppActivityClassName;
    jclass activity = env->FindClass(className.c_str());
    if (!activity) {
        clearPendingException(env);
        engine::warnOnce("host activity class " + className + " not found; " + name + " skipped");
        return;
    }
    jmethodID method = env->GetStaticMethodID(activity, name, "()V");
    if (method) {
        env->CallStaticVoidMethod(activity, method);
        if (clearPendingException(env)) engine::warn(className + "." + name + " threw; ignored");
    } else {
        clearPendingException(env);
        engine::warnOnce("host activity " + className + " has no static " + name + "()V; skipped");
    }
    env->DeleteLocalRef(activity);
}

class JniHostServices final : public HostServices {
public:
    void showReward() override { callHostMethod("showReward"); }
    void exitPopup() override { callHostMethod("exitpopup"); }
};

JniHostServices jniHostServices;

}  // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    javaVm = vm;
    Set_Host_Services(&jniHostServices);
    return JNI_VERSION_1_6;
}

// The host activity's "static native void AfterWatchAdsReward2()", org/islandgame/AppActivity.
extern "C" JNIEXPORT void JNICALL Java_org_islandgame_AppActivity_AfterWatchAdsReward2(JNIEnv*, jclass) {
    AfterWatchAdsReward2();
}
