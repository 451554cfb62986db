/*
 * Builds a page with two states, waiting and rewarded, and switches between them by an answer
 * string. The parser turns the string into an optional amount, and that one result decides the
 * text, its place and whether icon and amount show. Set-up makes the labels and the icon first and
 * then applies a refusal itself, so the page starts out waiting.
 */
#include "front/options/RewardConfigNode.h"

#include <charconv>

#include "data/text/GlobalString.h"

namespace dusk {
namespace {

// Fractions of the panel.
constexpr Vec2 middle{0.5f, 0.5f};
constexpr Vec2 amountPlace{0.5f, 0.4f};
constexpr Vec2 receiptPlace{0.5f, 0.2f};

constexpr LabelStyle messageStyle{.size = 26, .box = {316.8f, 0}};
constexpr LabelStyle amountStyle{.size = 22, .box = {316.8f, 0}};

}  // namespace

std::optional<int> RewardConfigNode::cashIn(std::string_view answer) {
    // The answer is the body of a reply, which may end with a line break.
    answer = answer.substr(0, answer.find_last_not_of(" \r\n") + 1);
    const char* const last = answer.data() + answer.size();
    int cash = 0;
    const auto [end, error] = std::from_chars(answer.data(), last, cash);
    // The number must fill the whole trimmed text: "50\r\n" gives 50, while "50x" stops before the
    // end and "-1" fails the sign test. Too large a number sets the error, and so does an answer
    // of blanks alone, which trims to nothing.
    if (error != std::errc{} || end != last || cash <= 0) return std::nullopt;
    return cash;
}

RewardConfigNode* RewardConfigNode::create(BaseOptionLayer* owner) {
    auto* node = makeAutoreleased<RewardConfigNode>();
    node->initWIthPanel(owner);
    return node;
}

bool RewardConfigNode::initWIthPanel(BaseOptionLayer* owner) {
    init(owner);
    Node* page = addPage();
    message_ = addLabel(page, "", onPanel(middle), messageStyle);
    cashIcon_ = addSprite(page, "ruby_s.png", onPanel(middle));
    amount_ = addLabel(page, "", onPanel(amountPlace), amountStyle);
    setRewardMessage("-1");
    return true;
}

void RewardConfigNode::setRewardMessage(const std::string& answer) {
    const std::optional<int> cash = cashIn(answer);
    message_->setString(localized(cash ? "g_inquiry_reward_take" : "g_inquiry_reward_wait"));
    // With cash the message moves down to 0.2, which leaves the middle to the icon and 0.4 to the
    // amount.
    message_->setPosition(onPanel(cash ? receiptPlace : middle));
    cashIcon_->setVisible(cash.has_value());
    amount_->setVisible(cash.has_value());
    if (cash) amount_->setString(std::to_string(*cash));
}

}  // namespace dusk
