// @file The engine's JNI helper: VM, thread environments, class loader lookups and UTF-8 texts.
#include "host/engine/JniHelper.h"

#include <atomic>
#include <cstring>
#include <mutex>

#include "host/engine/EngineLog.h"

namespace gfx {

namespace {

/// The class whose loader the helper captures: the engine's renderer class of the Java side.
constexpr const char* kAnchorClass = "org/orvith/host/GfxRenderer";
// Stands in for malformed input in both directions. It is one UTF-16 unit and three bytes in
// UTF-8.
constexpr char16_t kReplacement = 0xFFFD;

/// The VM and the captured class loader, guarded by `mutex`.
struct LoaderState {
    std::mutex mutex;              ///< guards the fields below
    JavaVM* vm = nullptr;          ///< the VM the loader belongs to
    jobject loader = nullptr;      ///< global reference to the application class loader, or null
    jmethodID loadClass = nullptr; ///< ClassLoader.loadClass(String)
};

// Built on first use, so it is ready for any caller whatever the order of static initialisation.
LoaderState& loaderState() {
    static LoaderState state;
    return state;
}

// The VM once more, outside the mutex. getEnv and getJavaVM can read it without locking, so they
// also work while setJavaVM holds the lock.
std::atomic<JavaVM*> g_vm{nullptr};

/// Detaches the thread at its end when getEnv attached it.
struct ThreadAttachment {
    JavaVM* vm = nullptr;  ///< the VM this thread was attached to by getEnv, or null
    ~ThreadAttachment() {
        // Stays null on threads that Java created or other code attached, so those are never
        // detached from here.
        if (vm != nullptr) {
            vm->DetachCurrentThread();
        }
    }
};

thread_local ThreadAttachment t_attachment;

// The answer belongs to the calling thread and must not be handed to another one. A thread unknown
// to the VM is attached on its first call and stays attached until it ends.
JNIEnv* envOf(JavaVM* vm) {
    if (vm == nullptr) {
        return nullptr;
    }
    JNIEnv* env = nullptr;
    jint rc = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (rc == JNI_OK) {
        return env;
    }
    // Any other code, such as an unsupported version, can't be cured by attaching.
    if (rc != JNI_EDETACHED) {
        return nullptr;
    }
    JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>("orvith-native"), nullptr};
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), &args) != JNI_OK) {
        return nullptr;
    }
    // Recorded only on this path. Marking a thread that was attached before would detach it under
    // its owner's feet.
    t_attachment.vm = vm;
    return env;
}

/// Calls a no-argument method answering an object; null (no exception left) on failure.
jobject callObject(JNIEnv* env, jobject target, const char* className, const char* method, const char* signature) {
    jclass cls = env->FindClass(className);
    if (cls == nullptr) {
        // A failed FindClass leaves an exception pending, and most JNI calls aren't allowed until
        // it is cleared.
        env->ExceptionClear();
        return nullptr;
    }
    jobject result = nullptr;
    // A null target selects the static method of the class, which is how Thread.currentThread is
    // called.
    jmethodID id = target != nullptr ? env->GetMethodID(cls, method, signature)
                                     : env->GetStaticMethodID(cls, method, signature);
    if (id != nullptr) {
        result = target != nullptr ? env->CallObjectMethod(target, id) : env->CallStaticObjectMethod(cls, id);
    }
    // Covers a failed method lookup as well as an exception thrown by the method itself. In both
    // cases the result can't be used.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        result = nullptr;
    }
    env->DeleteLocalRef(cls);
    return result;
}

/// The loader of the anchor class, else the thread's context loader, else the system loader.
jobject findAppLoader(JNIEnv* env) {
    jobject loader = nullptr;
    // FindClass depends on the caller: while the library loads it sees the application's classes,
    // but on a thread attached by native code it sees only the system loader's. This is why the
    // loader is captured early and kept.
    jclass anchor = env->FindClass(kAnchorClass);
    if (anchor == nullptr) {
        env->ExceptionClear();
    } else {
        // The class reference is itself a java.lang.Class object, so getClassLoader is called on
        // it. A null answer falls through to the next choice.
        loader = callObject(env, anchor, "java/lang/Class", "getClassLoader", "()Ljava/lang/ClassLoader;");
        env->DeleteLocalRef(anchor);
    }
    if (loader == nullptr) {
        jobject thread = callObject(env, nullptr, "java/lang/Thread", "currentThread", "()Ljava/lang/Thread;");
        if (thread != nullptr) {
            loader = callObject(env, thread, "java/lang/Thread", "getContextClassLoader", "()Ljava/lang/ClassLoader;");
            env->DeleteLocalRef(thread);
        }
    }
    if (loader == nullptr) {
        loader = callObject(env, nullptr, "java/lang/ClassLoader", "getSystemClassLoader", "()Ljava/lang/ClassLoader;");
    }
    return loader;
}

// U+20AC takes the three-byte branch: 0x20AC >> 12 is 2, giving E2, the middle six bits give 82
// and the last six give AC. The caller has to pass no surrogate, as none is checked for here.
void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

// Replaces the VM and captures its class loader under one lock. Called with null it only drops the
// old loader. When no loader can be captured, the VM is still stored and findClass falls back to
// FindClass.
void JniHelper::setJavaVM(JavaVM* vm) {
    LoaderState& state = loaderState();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (state.loader != nullptr) {
        // A global reference can be deleted only through the VM that made it, so this has to run
        // before state.vm is overwritten.
        JNIEnv* oldEnv = envOf(state.vm);
        if (oldEnv != nullptr) {
            oldEnv->DeleteGlobalRef(state.loader);
        }
        state.loader = nullptr;
        state.loadClass = nullptr;
    }
    state.vm = vm;
    // Published before the loader is known. A thread that calls findClass in between gets an
    // environment but then waits at the mutex until the capture is done.
    g_vm.store(vm);
    JNIEnv* env = envOf(vm);
    if (env == nullptr) {
        return;
    }
    // An exception the caller left pending would spoil the lookups that follow.
    clearException(env);
    jobject loader = findAppLoader(env);
    if (loader == nullptr) {
        log("JniHelper: no class loader found, classes are looked up with FindClass");
        return;
    }
    jclass loaderClass = env->FindClass("java/lang/ClassLoader");
    jmethodID loadClass = loaderClass != nullptr
        ? env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;")
        : nullptr;
    // clearException stands first so that it runs even when loadClass is null; a failed lookup has
    // left an exception behind.
    if (clearException(env) || loadClass == nullptr) {
        loadClass = nullptr;
    } else {
        // The local reference is valid only on this thread and for this native call, while later
        // lookups come from other threads, so a global one is kept. The method ID needs no
        // reference while the class stays loaded.
        state.loader = env->NewGlobalRef(loader);
        state.loadClass = loadClass;
    }
    if (loaderClass != nullptr) {
        env->DeleteLocalRef(loaderClass);
    }
    env->DeleteLocalRef(loader);
}

JavaVM* JniHelper::getJavaVM() {
    return g_vm.load();
}

JNIEnv* JniHelper::getEnv() {
    return envOf(g_vm.load());
}

// Answers whether an exception was pending, so callers use it right after a JNI call as the test
// for failure. A null env answers false.
bool JniHelper::clearException(JNIEnv* env) {
    if (env == nullptr || !env->ExceptionCheck()) {
        return false;
    }
    env->ExceptionClear();
    return true;
}

// Answers a local reference that the caller has to delete, or null with no exception left pending.
jclass JniHelper::findClass(const char* className) {
    if (className == nullptr || className[0] == '\0') {
        return nullptr;
    }
    JNIEnv* env = getEnv();
    if (env == nullptr) {
        return nullptr;
    }
    // Logged as well as cleared, because the exception comes from some earlier call and would
    // otherwise vanish without a trace.
    if (clearException(env)) {
        log("JniHelper: cleared a Java exception left pending before looking up %s", className);
    }
    jobject loader = nullptr;
    jmethodID loadClass = nullptr;
    {
        LoaderState& state = loaderState();
        std::lock_guard<std::mutex> lock(state.mutex);
        if (state.loader != nullptr) {
            // A reference of its own keeps the loader alive if setJavaVM deletes the global one
            // meanwhile. The lock ends before loadClass runs, since that executes Java code which
            // may come back into this function, and the mutex isn't recursive.
            loader = env->NewLocalRef(state.loader);
            loadClass = state.loadClass;
        }
    }
    // Array descriptors are not class names for loadClass; FindClass knows them.
    if (loader != nullptr && className[0] != '[') {
        // loadClass wants dots where JNI uses slashes: "java/lang/String" becomes
        // "java.lang.String".
        std::string dotted(className);
        for (char& c : dotted) {
            if (c == '/') {
                c = '.';
            }
        }
        jstring name = env->NewStringUTF(dotted.c_str());
        jobject cls = name != nullptr ? env->CallObjectMethod(loader, loadClass, name) : nullptr;
        // Deleting local references is allowed with an exception pending, so the clean-up comes
        // before the check and covers both outcomes.
        env->DeleteLocalRef(name);
        env->DeleteLocalRef(loader);
        // A class unknown to the loader ends the search; FindClass isn't tried after it.
        if (clearException(env)) {
            return nullptr;
        }
        return static_cast<jclass>(cls);
    }
    if (loader != nullptr) {
        env->DeleteLocalRef(loader);
    }
    // Reached for array descriptors such as "[Ljava/lang/String;" and when no loader was captured.
    jclass cls = env->FindClass(className);
    if (clearException(env)) {
        return nullptr;
    }
    return cls;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature) {
    // Emptied first, so a reused info never keeps a class or method from an earlier lookup after a
    // failure.
    info = JniMethodInfo{};
    if (methodName == nullptr || signature == nullptr) {
        return false;
    }
    JNIEnv* env = getEnv();
    if (env == nullptr) {
        return false;
    }
    jclass cls = findClass(className);
    if (cls == nullptr) {
        log("JniHelper: class %s not found", className == nullptr ? "(null)" : className);
        return false;
    }
    jmethodID method = env->GetStaticMethodID(cls, methodName, signature);
    if (clearException(env) || method == nullptr) {
        log("JniHelper: static method %s.%s%s not found", className, methodName, signature);
        // On failure the class reference is released here; on success it passes to the caller in
        // info.classID.
        env->DeleteLocalRef(cls);
        return false;
    }
    info.env = env;
    info.classID = cls;
    info.methodID = method;
    return true;
}

std::string JniHelper::jstring2string(jstring text) {
    return jstring2string(getEnv(), text);
}

// Copies the UTF-16 units and converts them here, because GetStringUTFChars yields modified UTF-8,
// where a character above U+FFFF takes six bytes and U+0000 takes two. A null text, an empty one
// and a failed read all answer "".
std::string JniHelper::jstring2string(JNIEnv* env, jstring text) {
    if (env == nullptr || text == nullptr) {
        return "";
    }
    jsize length = env->GetStringLength(text);
    if (clearException(env) || length <= 0) {
        return "";
    }
    std::u16string units(static_cast<size_t>(length), u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(&units[0]));
    if (clearException(env)) {
        return "";
    }
    return utf16ToUtf8(units.data(), units.size());
}

jstring JniHelper::newStringUTF(const char* utf8) {
    return newStringUTF(getEnv(), utf8);
}

jstring JniHelper::newStringUTF(JNIEnv* env, const char* utf8) {
    // Null stays null, while "" becomes an empty Java string.
    if (utf8 == nullptr) {
        return nullptr;
    }
    return newStringUTF(env, std::string(utf8));
}

jstring JniHelper::newStringUTF(JNIEnv* env, const std::string& utf8) {
    if (env == nullptr) {
        return nullptr;
    }
    std::u16string units = utf8ToUtf16(utf8.data(), utf8.size());
    // Passed with its length, so a NUL inside the text survives.
    jstring text = env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    if (clearException(env)) {
        return nullptr;
    }
    return text;
}

jobjectArray JniHelper::newStringArray(JNIEnv* env, const std::vector<std::string>& texts) {
    if (env == nullptr) {
        return nullptr;
    }
    jclass stringClass = env->FindClass("java/lang/String");
    if (stringClass == nullptr) {
        clearException(env);
        return nullptr;
    }
    jobjectArray array = env->NewObjectArray(static_cast<jsize>(texts.size()), stringClass, nullptr);
    // The array keeps its element type without this reference.
    env->DeleteLocalRef(stringClass);
    if (clearException(env) || array == nullptr) {
        return nullptr;
    }
    for (size_t i = 0; i < texts.size(); ++i) {
        jstring text = newStringUTF(env, texts[i]);
        env->SetObjectArrayElement(array, static_cast<jsize>(i), text);
        // Released in each round; otherwise a long list would fill the table of local references.
        env->DeleteLocalRef(text);
    }
    if (clearException(env)) {
        // A half-filled array is never handed out.
        env->DeleteLocalRef(array);
        return nullptr;
    }
    return array;
}

// Decodes strictly and never fails: malformed bytes turn into replacement characters and decoding
// goes on behind them.
std::u16string JniHelper::utf8ToUtf16(const char* utf8, size_t length) {
    std::u16string out;
    if (utf8 == nullptr) {
        return out;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8);
    size_t i = 0;
    while (i < length) {
        unsigned char lead = bytes[i];
        if (lead < 0x80) {
            out += static_cast<char16_t>(lead);
            ++i;
            continue;
        }
        // Sequence length and the allowed range of the second byte (no overlongs, no
        // surrogates, nothing above U+10FFFF).
        size_t need = 0;
        // Only the second byte has a narrower range for some leads; later bytes use 80 to BF.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        char32_t code = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            need = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            need = 3;
            code = lead & 0x0F;
            if (lead == 0xE0) {
                // E0 followed by less than A0 would encode a value below 0x800, which has a
                // shorter form.
                low = 0xA0;
            } else if (lead == 0xED) {
                // ED A0 would start at U+D800, the first surrogate.
                high = 0x9F;
            }
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            need = 4;
            code = lead & 0x07;
            if (lead == 0xF0) {
                // F0 followed by less than 90 would stay below 0x10000.
                low = 0x90;
            } else if (lead == 0xF4) {
                // F4 90 would already be 0x110000.
                high = 0x8F;
            }
        } else {
            // Reached for a stray continuation byte, for C0 and C1, and for F5 and above. One byte
            // is consumed.
            out += kReplacement;
            ++i;
            continue;
        }
        size_t k = 1;
        for (; k < need; ++k) {
            if (i + k >= length) {
                break;
            }
            unsigned char next = bytes[i + k];
            unsigned char min = k == 1 ? low : 0x80;
            unsigned char max = k == 1 ? high : 0xBF;
            if (next < min || next > max) {
                break;
            }
            // Each further byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC.
            code = (code << 6) | (next & 0x3F);
        }
        if (k < need) {
            // The maximal valid prefix becomes one replacement character.
            out += kReplacement;
            // Advances only past the accepted bytes, so the one that broke the sequence is read
            // again as a lead: E2 82 41 gives one replacement character and then "A". k is at
            // least 1, so the loop always moves on.
            i += k;
            continue;
        }
        if (code >= 0x10000) {
            // U+1F600 leaves 0xF600: the upper ten bits are 0x3D and give D83D, the lower ten are
            // 0x200 and give DE00.
            code -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (code >> 10));
            out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        } else {
            out += static_cast<char16_t>(code);
        }
        i += need;
    }
    return out;
}

std::string JniHelper::utf16ToUtf8(const char16_t* utf16, size_t length) {
    std::string out;
    if (utf16 == nullptr) {
        return out;
    }
    for (size_t i = 0; i < length; ++i) {
        char32_t unit = utf16[i];
        // The test of i + 1 comes before the read of the next unit, so a high half at the very end
        // counts as unpaired.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < length && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            char32_t code = 0x10000 + ((unit - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            appendUtf8(out, code);
            // Skips the low half, which would otherwise be replaced as a lone surrogate in the
            // next round.
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

}  // namespace gfx

/// Called by the Java VM when it loads the library: stores the VM for every later Java call.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    gfx::JniHelper::setJavaVM(vm);
    // The same version that envOf asks for. The VM refuses to load the library if it doesn't
    // support the one returned.
    return JNI_VERSION_1_6;
}
