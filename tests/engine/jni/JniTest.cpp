/*
 * Checks the conversion between UTF-8 and UTF-16 and the calls to static Java methods, the latter
 * against a fake VM in which a method can throw or return null.
 */
#include <gtest/gtest.h>

#include "engine/jni/StaticMethod.h"
#include "engine/jni/Utf16.h"
#include "support/FakeJni.h"
#include "support/LogCapture.h"

namespace dusk {
namespace {

using namespace std::string_literals;

TEST(Utf16, ConvertsEveryPlaneBothWays) {
    // The suffix keeps what follows the zero byte. The characters take 1, 1, 2, 3, 4 and 4 bytes,
    // and the last two become surrogate pairs.
    const std::string utf8 = "a\0é한😈\U0010FFFF"s;
    const std::u16string utf16 = u"a\0é한😈\U0010FFFF"s;
    EXPECT_EQ(toUtf16(utf8), utf16);
    EXPECT_EQ(toUtf8(utf16), utf8);
}

TEST(Utf16, ReplacesWhatIsMalformed) {
    // In turn a stray continuation, an impossible byte, a cut-off sequence, an overlong zero, an
    // encoded surrogate and a value above U+10FFFF. One mark replaces the whole sequence, not one
    // for each byte.
    for (const char* broken : {"\x80", "\xFF", "\xE2\x82", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_EQ(toUtf16(broken), u"\uFFFD");
        EXPECT_EQ(toUtf16(broken + "x"s), u"\uFFFDx");
    }
    // A low surrogate before a high one is no pair, so both are replaced singly.
    EXPECT_EQ(toUtf8(std::u16string{0xDC00, 0xD800, 'x', 0xD800}), "\uFFFD\uFFFDx\uFFFD");
}

TEST(StaticMethod, AnswersNothingWhenJavaFails) {
    EXPECT_FALSE(jni::StaticMethod("Known", "fail", "()I")) << "There is no VM yet";

    FakeJni java;
    LogCapture log;
    java.define("Known", "fail", "(Ljava/lang/String;)I",
                [](auto&) -> FakeJni::Value { throw FakeJni::JavaException(); });
    java.define("Known", "null", "()Ljava/lang/String;", [](auto&) { return FakeJni::Value(); });

    EXPECT_EQ(jni::StaticMethod("Unknown", "fail", "()I").callInt(), 0);
    EXPECT_EQ(jni::StaticMethod("Known", "unknown", "()I").callInt(), 0);
    EXPECT_EQ(jni::StaticMethod("Known", "fail", "(Ljava/lang/String;)I").callInt({"text"}), 0);
    // JNI allows hardly any calls while an exception is pending, so the throwing call above must
    // have cleared it.
    EXPECT_EQ(jni::StaticMethod("Known", "null", "()Ljava/lang/String;").callString(), std::nullopt);
    EXPECT_EQ(log.count("fail threw"), 1);
}

}  // namespace
}  // namespace dusk
