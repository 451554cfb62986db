/*
 * Walks the running scene from front to back and collects the nodes that a predicate accepts, so a
 * test can ask what is on the screen. Both public functions go through the same walk and differ in
 * their predicate: one compares frame names and label texts, the other takes any label. A text id
 * is first replaced by its localized text, whose placeholders then become wildcards for fnmatch.
 */
#include "support/Finder.h"

#include <fnmatch.h>

#include <algorithm>
#include <functional>

#include "data/text/GlobalString.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"

namespace dusk {
namespace {

const std::string* textOf(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) return &label->getString();
    if (const auto* label = dynamic_cast<const BitmapLabel*>(&node)) return &label->getString();
    return nullptr;
}

const std::string* frameOf(const Node& node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) return &sprite->getFrameName();
    if (const auto* sprite = dynamic_cast<const Scale9Sprite*>(&node)) return &sprite->getFrameName();
    return nullptr;
}

/// Turns a printf-style format into a shell pattern.
std::string patternOf(const std::string& format) {
    std::string pattern;
    for (size_t i = 0; i < format.size(); ++i) {
        // Skips flags, width and precision to reach the conversion letter: "%1$.2f gold" becomes
        // "* gold". A percent sign with no such letter after it stays as it is, and "5%% of %d"
        // becomes "5% of *".
        const size_t last = format.find_first_not_of("0123456789$.+-l", i + 1);
        if (format[i] == '%' && last != format.npos && std::string_view("dsfiuc").find(format[last]) != format.npos) {
            pattern += '*';
            i = last;
            continue;
        }
        if (format.compare(i, 2, "%%") == 0) ++i;
        // Characters special to fnmatch are escaped, so "[Lv %d]" becomes "\[Lv *]" and its
        // bracket matches only a bracket.
        if (std::string_view("*?[\\").find(format[i]) != format.npos) pattern += '\\';
        pattern += format[i];
    }
    return pattern;
}

void collect(Node& node, const std::function<bool(const Node&)>& wanted, std::vector<Node*>& found) {
    // An invisible node hides its whole subtree. The opacity and window tests below drop only the
    // node itself, because a child may still be in view.
    if (!node.isVisible()) return;
    const auto& children = node.getSortedChildren();
    // Children from z-order 0 up are drawn over their parent and the negative ones beneath it.
    // With children at -1, 0 and 2 the order found is 2, 0, the node, -1.
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->getZOrder() >= 0; ++child) collect(**child, wanted, found);

    const Rect window{Vec2{}, Director::getInstance().getWinSize()};
    if (wanted(node) && node.getDisplayedOpacity() > 0 && node.getWorldBoundingBox().intersects(window)) {
        found.push_back(&node);
    }
    for (; child != children.rend(); ++child) collect(**child, wanted, found);
}

std::vector<Node*> shownNodes(const std::function<bool(const Node&)>& wanted) {
    std::vector<Node*> found;
    if (Scene* scene = Director::getInstance().getRunningScene()) collect(*scene, wanted, found);
    return found;
}

}  // namespace

std::vector<Node*> findShown(const std::string& name) {
    // Looking an unknown id up fails the test, so a misspelt one cannot pass for "not shown".
    const std::string text = name.starts_with("g_") ? localized(name) : name;
    const std::string pattern = patternOf(text);
    return shownNodes([&](const Node& node) {
        // A picture is judged by its frame name alone, against the name as given and not its
        // translation.
        if (const std::string* frame = frameOf(node)) return *frame == name;
        const std::string* shown = textOf(node);
        // Wildcards apply only when an id was translated; a text given literally must match
        // exactly.
        return shown && (*shown == text || (text != name && fnmatch(pattern.c_str(), shown->c_str(), 0) == 0));
    });
}

std::vector<std::string> shownTexts() {
    std::vector<std::string> texts;
    for (const Node* node : shownNodes([](const Node& node) { return textOf(node) != nullptr; })) {
        // Labels that are empty or hold only spaces are left out.
        if (textOf(*node)->find_first_not_of(' ') != std::string::npos) texts.push_back(*textOf(*node));
    }
    return texts;
}

}  // namespace dusk
