/*
 * Looks up a static Java method and calls it with converted arguments. The constructor resolves
 * class and method, and a failure of either leaves `id_` null. The typed calls differ only in the
 * JNI function that they pass to `invoke`, which converts, calls and checks for exceptions. The
 * environment and the class reference belong to the constructing thread, so the object must be
 * used there.
 */
#include "engine/jni/StaticMethod.h"

#include <vector>

namespace dusk::jni {
namespace {

/// Turns arguments into Java values, and holds the strings that it makes for them.
struct Converter {
    jvalue operator()(bool value) { return {.z = value}; }
    jvalue operator()(int value) { return {.i = value}; }
    jvalue operator()(float value) { return {.f = value}; }
    // The reference stays in `strings`, since the `jvalue` holds only a bare handle that must
    // remain valid during the call.
    jvalue operator()(std::string_view text) { return {.l = strings.emplace_back(toJava(env, text)).get()}; }

    JNIEnv* env;
    std::vector<LocalRef<jstring>> strings;
};

}  // namespace

StaticMethod::StaticMethod(const char* className, const char* name, const char* signature)
    : StaticMethod(env(), env() ? findClass(env(), className) : nullptr, name, signature) {}

StaticMethod::StaticMethod(JNIEnv* env, LocalRef<jclass> owner, const char* name, const char* signature)
    : env_(env), owner_(std::move(owner)), name_(name) {
    if (!owner_) return;
    // A method that is missing raises an exception besides returning null, hence the clearing that
    // follows.
    id_ = env_->GetStaticMethodID(owner_.get(), name, signature);
    clearException(env_);
}

template <class Call>
bool StaticMethod::invoke(Arguments arguments, Call call) const {
    // A non-null id implies that `env_` and `owner_` are set too, so nothing below checks them.
    if (!id_) return false;

    Converter converter{env_};
    std::vector<jvalue> values;
    // `converter` is visited by reference, so its strings gather in this one object and live until
    // `invoke` returns.
    for (const Argument& argument : arguments) values.push_back(std::visit(converter, argument));

    call(values.data());
    if (!clearException(env_)) return true;
    logError("The Java method {} threw an exception", name_);
    return false;
}

void StaticMethod::callVoid(Arguments arguments) const {
    invoke(arguments, [&](jvalue* values) { env_->CallStaticVoidMethodA(owner_.get(), id_, values); });
}

bool StaticMethod::callBool(Arguments arguments) const {
    bool result = false;
    const auto call = [&](jvalue* values) { result = env_->CallStaticBooleanMethodA(owner_.get(), id_, values); };
    return invoke(arguments, call) && result;
}

int StaticMethod::callInt(Arguments arguments) const {
    int result = 0;
    const auto call = [&](jvalue* values) { result = env_->CallStaticIntMethodA(owner_.get(), id_, values); };
    // After an exception the value from JNI means nothing and is dropped for 0.
    return invoke(arguments, call) ? result : 0;
}

float StaticMethod::callFloat(Arguments arguments) const {
    float result = 0;
    const auto call = [&](jvalue* values) { result = env_->CallStaticFloatMethodA(owner_.get(), id_, values); };
    return invoke(arguments, call) ? result : 0;
}

std::optional<std::string> StaticMethod::callString(Arguments arguments) const {
    // The deleter gets its environment here because `reset` replaces only the pointer. A null
    // string from Java and a failed call both end as no text.
    LocalRef<jstring> result(nullptr, {env_});
    const auto call = [&](jvalue* values) {
        result.reset(static_cast<jstring>(env_->CallStaticObjectMethodA(owner_.get(), id_, values)));
    };
    return invoke(arguments, call) ? fromJava(env_, result.get()) : std::nullopt;
}

}  // namespace dusk::jni
