#pragma once

#include <jni.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace dusk {

/// A Java VM with nothing in it but strings and the static methods that a test defines. While it lives it is the
/// engine's VM.
///
/// It is stricter than a real one: the test fails on a local reference that is leaked, deleted twice or used after
/// deletion, and on an exception that is left pending.
class FakeJni {
public:
    /// An argument or a result. `std::monostate` is void, or a null string.
    using Value = std::variant<std::monostate, bool, int, float, std::string>;
    using Arguments = std::vector<Value>;
    using Body = std::function<Value(const Arguments&)>;
    /// A body throws this to raise a Java exception.
    struct JavaException {};

    FakeJni();
    FakeJni(const FakeJni&) = delete;
    FakeJni& operator=(const FakeJni&) = delete;
    ~FakeJni();

    JNIEnv* env() { return &env_; }

    /// Adds a static method, or replaces it. A class exists as long as it has a method.
    void define(const std::string& className, const std::string& name, const std::string& signature, Body body);
    /// Removes every overload of that name, or with no name the whole class.
    void remove(const std::string& className, const std::string& name = {});

    /// What the VM answers when it is asked for the environment, and to attach a thread.
    jint getEnvStatus = JNI_OK;
    jint attachStatus = JNI_OK;

private:
    struct Functions;
    struct Method {
        std::string signature;
        Body body;
    };
    /// What a local reference refers to: a class's name, or a string's characters.
    struct Object {
        std::string className;
        std::u16string text;
    };

    jobject newReference(Object object);
    const Object& resolve(jobject reference);
    Value call(jclass owner, jmethodID id, const jvalue* values);
    void expectNoException(const char* function) const;

    JNIEnv env_{};
    JavaVM vm_{};
    std::map<std::string, std::map<std::string, Method>> classes_;  ///< by class, then by name and signature
    std::map<jobject, std::unique_ptr<Object>> references_;
    bool exceptionPending_ = false;
};

}  // namespace dusk
