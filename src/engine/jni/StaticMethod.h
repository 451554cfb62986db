#pragma once

#include <initializer_list>
#include <variant>

#include "engine/jni/Jni.h"

namespace dusk::jni {

/// A static Java method, looked up for one call.
///
/// Calling one that was not found does nothing, and a Java exception is logged and cleared. Either way the answer is
/// false, 0 or no text.
class StaticMethod {
public:
    using Argument = std::variant<bool, int, float, std::string_view>;
    using Arguments = std::initializer_list<Argument>;

    StaticMethod() = default;
    /// `name` must outlive the object.
    StaticMethod(const char* className, const char* name, const char* signature);
    StaticMethod(JNIEnv* env, LocalRef<jclass> owner, const char* name, const char* signature);

    /// Whether the method was found.
    explicit operator bool() const { return id_ != nullptr; }

    void callVoid(Arguments arguments = {}) const;
    bool callBool(Arguments arguments = {}) const;
    int callInt(Arguments arguments = {}) const;
    float callFloat(Arguments arguments = {}) const;
    std::optional<std::string> callString(Arguments arguments = {}) const;

private:
    /// Converts the arguments and hands them to `call`; false when the method is missing or threw.
    template <class Call>
    bool invoke(Arguments arguments, Call call) const;

    JNIEnv* env_ = nullptr;
    LocalRef<jclass> owner_;
    const char* name_ = "";
    jmethodID id_ = nullptr;
};

}  // namespace dusk::jni
