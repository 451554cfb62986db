/*
 * Turns typed messages into argument lists that begin with the message's number, and routes
 * numbered answers to `QuorvelManager`. Outgoing messages pass through `AndroidConverter`, with
 * one overload for each shape of arguments. Incoming answers reach the `recvMsg` overload that
 * fits their payload, and each overload knows just the answers that carry it.
 */
#include "platform/OSConverter.h"

#include "platform/AndroidConverter.h"
#include "platform/QuorvelManager.h"

namespace dusk {
namespace {

int numberOf(OSConverter::MESSAGE_TYPE type) {
    // The signature is chosen by each argument's type, so the enumerator has to become a plain int
    // first.
    return static_cast<int>(type);
}

QuorvelManager& services() {
    return *QuorvelManager::getInstance();
}

}  // namespace

OSConverter* OSConverter::getInstance() {
    // Created on the first call. It holds no data, which is why its methods can be const.
    static OSConverter instance;
    return &instance;
}

void OSConverter::sendMsg(MESSAGE_TYPE type) const {
    AndroidConverter::sendMsg({numberOf(type)});
}

void OSConverter::sendMsg(MESSAGE_TYPE type, int value) const {
    AndroidConverter::sendMsg({numberOf(type), value});
}

void OSConverter::sendMsg(MESSAGE_TYPE type, std::string_view text) const {
    AndroidConverter::sendMsg({numberOf(type), text});
}

void OSConverter::sendMsg(MESSAGE_TYPE type, std::string_view text, int value) const {
    // The list's order is the order of the Java parameters, here int, String, int. Swapping two
    // entries would ask for a different overload.
    AndroidConverter::sendMsg({numberOf(type), text, value});
}

void OSConverter::sendMsg(MESSAGE_TYPE type, std::string_view first, std::string_view second, int value) const {
    AndroidConverter::sendMsg({numberOf(type), first, second, value});
}

void OSConverter::sendMsg(MESSAGE_TYPE type, std::string_view first, std::string_view second, std::string_view third,
                          std::string_view fourth, int value) const {
    AndroidConverter::sendMsg({numberOf(type), first, second, third, fourth, value});
}

std::string OSConverter::getLanguage() const {
    return AndroidConverter::getLanguage();
}

std::string OSConverter::getNational() const {
    return AndroidConverter::getNational();
}

void OSConverter::recvMsg(Answer answer) const {
    // Returning the void call ends the case, so no break is needed.
    switch (answer) {
        case Answer::signedIn: return services().setIsSign(true);
        case Answer::signedOut: return services().setIsSign(false);
        case Answer::rewardedVideoReady: return services().onRewardedVideoReady();
        case Answer::purchaseFailed: return services().FailPackage();
        case Answer::consumeFailed: return services().onConsumeFailed();
        default: return;
    }
}

void OSConverter::recvMsg(Answer answer, int value) const {
    if (answer == Answer::rewardedVideoEnded) services().onRewardedVideoEnded(value);
}

void OSConverter::recvMsg(Answer answer, const std::string& text) const {
    // A number that belongs to another payload ends in the default: `signedIn` with a text does
    // nothing here, though the overload without arguments handles it.
    switch (answer) {
        case Answer::prices: return services().setPrice(text);
        case Answer::supportReward: return services().onSupportReward(text);
        case Answer::cloudSave: return services().LoadStorage(text);
        case Answer::purchasePending: return services().PendPackage(text);
        default: return;
    }
}

void OSConverter::recvMsg(Answer answer, int value, const std::string& text) const {
    if (answer == Answer::purchased) services().BuyPackage(value, text);
}

void OSConverter::callbackAchievement(const std::string& id) const {
    services().onAchieve(id);
}

}  // namespace dusk
