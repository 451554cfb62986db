/*
 * Implements JNI's function tables over plain C++ maps, so that engine code calling through a
 * JNIEnv or JavaVM ends up in the bodies a test has defined. The table entries are bare function
 * pointers and carry no state, so they reach the living FakeJni through one pointer that its
 * constructor sets and its destructor clears. A reference is the address of a heap object kept in
 * `references_`, and a method ID is the address of an entry in `classes_`. Misuse is reported as a
 * non-fatal test failure, and the call then goes on.
 */
#include "support/FakeJni.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/jni/Jni.h"
#include "engine/jni/Utf16.h"

namespace dusk {
namespace {

FakeJni* current = nullptr;

}  // namespace

/// The entries of JNI's function tables that the engine uses. The rest are null.
struct FakeJni::Functions {
    static jclass findClass(JNIEnv*, const char* name) {
        current->expectNoException("FindClass");
        current->exceptionPending_ = !current->classes_.contains(name);
        return current->exceptionPending_ ? nullptr : static_cast<jclass>(current->newReference({name}));
    }

    static jmethodID getStaticMethodID(JNIEnv*, jclass owner, const char* name, const char* signature) {
        current->expectNoException("GetStaticMethodID");
        auto& methods = current->classes_[current->resolve(owner).className];
        // The key is the name with the signature appended, so "add" and "(II)I" give "add(II)I"
        // and overloads stay apart.
        const auto found = methods.find(std::string(name) + signature);
        current->exceptionPending_ = found == methods.end();
        // The ID points into a std::map, whose entries do not move when others are added.
        // Redefining a method assigns to the same entry, so an ID that the engine has cached calls
        // the new body; removing the method ends the ID.
        return current->exceptionPending_ ? nullptr : reinterpret_cast<jmethodID>(&found->second);
    }

    static jstring newString(JNIEnv*, const jchar* units, jsize length) {
        current->expectNoException("NewString");
        std::u16string text(reinterpret_cast<const char16_t*>(units), length);
        return static_cast<jstring>(current->newReference({{}, std::move(text)}));
    }

    static jsize getStringLength(JNIEnv*, jstring text) {
        current->expectNoException("GetStringLength");
        return static_cast<jsize>(current->resolve(text).text.size());
    }

    static void getStringRegion(JNIEnv*, jstring text, jsize start, jsize length, jchar* units) {
        std::ranges::copy(current->resolve(text).text.substr(start, length), units);
    }

    static void deleteLocalRef(JNIEnv*, jobject reference) {
        EXPECT_TRUE(current->references_.erase(reference)) << "A local reference was deleted twice";
    }

    static void callVoid(JNIEnv*, jclass owner, jmethodID id, const jvalue* values) {
        current->call(owner, id, values);
    }

    // `Type` is the alternative that the body must return. A body that returns an int for a
    // boolean method makes std::get throw.
    template <class JavaType, class Type>
    static JavaType callNumber(JNIEnv*, jclass owner, jmethodID id, const jvalue* values) {
        const Value result = current->call(owner, id, values);
        // A real VM's result is undefined after an exception.
        return current->exceptionPending_ ? 1 : std::get<Type>(result);
    }

    static jobject callObject(JNIEnv*, jclass owner, jmethodID id, const jvalue* values) {
        // After an exception the result is std::monostate, so a throwing body and a null string
        // both come out as a null reference.
        const Value result = current->call(owner, id, values);
        const auto* text = std::get_if<std::string>(&result);
        return text ? current->newReference({{}, toUtf16(*text)}) : nullptr;
    }

    static jint handOutEnv(void** env, jint status) {
        *env = status == JNI_OK ? current->env() : nullptr;
        return status;
    }

    // Only the calls that take a jvalue array are filled in, so the engine has to use those and
    // not the variadic ones. Designated initializers must keep the order of the members in jni.h.
    static constexpr JNINativeInterface_ envTable{
        .FindClass = findClass,
        .ExceptionClear = [](JNIEnv*) { current->exceptionPending_ = false; },
        .DeleteLocalRef = deleteLocalRef,
        .GetStaticMethodID = getStaticMethodID,
        .CallStaticObjectMethodA = callObject,
        .CallStaticBooleanMethodA = callNumber<jboolean, bool>,
        .CallStaticIntMethodA = callNumber<jint, int>,
        .CallStaticFloatMethodA = callNumber<jfloat, float>,
        .CallStaticVoidMethodA = callVoid,
        .NewString = newString,
        .GetStringLength = getStringLength,
        .GetStringRegion = getStringRegion,
        .ExceptionCheck = [](JNIEnv*) -> jboolean { return current->exceptionPending_; },
    };

    static constexpr JNIInvokeInterface_ vmTable{
        .AttachCurrentThread = [](JavaVM*, void** env, void*) { return handOutEnv(env, current->attachStatus); },
        .GetEnv = [](JavaVM*, void** env, jint) { return handOutEnv(env, current->getEnvStatus); },
    };
};

FakeJni::FakeJni() {
    EXPECT_EQ(current, nullptr) << "There is room for one Java VM";
    current = this;
    env_.functions = &Functions::envTable;
    vm_.functions = &Functions::vmTable;
    // This comes last because the engine can call through the VM from here on, and both tables
    // have to be in place by then.
    jni::setJavaVM(&vm_);
}

FakeJni::~FakeJni() {
    EXPECT_EQ(references_.size(), 0u) << "Local references were leaked";
    expectNoException("The end of the test");
    // The engine loses the VM before `current` is cleared, since the table functions use `current`
    // without checking it.
    jni::setJavaVM(nullptr);
    current = nullptr;
}

void FakeJni::define(const std::string& className, const std::string& name, const std::string& signature, Body body) {
    classes_[className][name + signature] = {signature, std::move(body)};
}

void FakeJni::remove(const std::string& className, const std::string& name) {
    if (name.empty()) {
        classes_.erase(className);
    } else {
        // The bracket ends the name, so removing "get" leaves "getText()V" alone.
        std::erase_if(classes_[className], [&](const auto& method) { return method.first.starts_with(name + "("); });
    }
}

jobject FakeJni::newReference(Object object) {
    // The address is taken before the pointer moves into the map; the object itself stays where it
    // is. Each call makes a new entry, so finding one class twice gives two references, and both
    // must be deleted.
    auto owned = std::make_unique<Object>(std::move(object));
    const auto reference = reinterpret_cast<jobject>(owned.get());
    references_[reference] = std::move(owned);
    return reference;
}

const FakeJni::Object& FakeJni::resolve(jobject reference) {
    static const Object nothing;
    const auto found = references_.find(reference);
    if (found != references_.end()) return *found->second;
    ADD_FAILURE() << "A null or deleted reference was used";
    return nothing;
}

FakeJni::Value FakeJni::call(jclass owner, jmethodID id, const jvalue* values) {
    expectNoException("A method call");
    // Called only for its check that the class reference is still alive.
    resolve(owner);
    const Method& method = *reinterpret_cast<const Method*>(id);

    Arguments arguments;
    for (std::size_t at = 1; method.signature[at] != ')'; ++at, ++values) {
        switch (method.signature[at]) {
            case 'Z': arguments.emplace_back(values->z != 0); break;
            case 'I': arguments.emplace_back(values->i); break;
            case 'F': arguments.emplace_back(values->f); break;
            default: arguments.emplace_back(toUtf8(resolve(values->l).text)); at = method.signature.find(';', at);
        }
    }

    try {
        return method.body(arguments);
    } catch (const JavaException&) {
        // The flag stays up until the engine calls ExceptionClear, and until then most other calls
        // fail the test.
        exceptionPending_ = true;
        return {};
    }
}

void FakeJni::expectNoException(const char* function) const {
    EXPECT_FALSE(exceptionPending_) << function << " came with a Java exception pending";
}

}  // namespace dusk
