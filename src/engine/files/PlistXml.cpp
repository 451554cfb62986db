// Property lists to and from XML.

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/files/Plist.h"

namespace dusk {
namespace {

/// Deeper than any real list, shallow enough that a hostile one cannot overflow the stack.
constexpr int maxDepth = 64;

constexpr std::string_view prologue =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n";

std::optional<PlistValue> readValue(pugi::xml_node element, int depth);

// Answers the node itself when it is an element, otherwise the next sibling that is one, or a null
// node when none is left, which ends the readers' loops.
pugi::xml_node elementFrom(pugi::xml_node node) {
    while (node && node.type() != pugi::node_element) node = node.next_sibling();
    return node;
}

pugi::xml_node firstElement(pugi::xml_node parent) {
    return elementFrom(parent.first_child());
}
pugi::xml_node nextElement(pugi::xml_node node) {
    return elementFrom(node.next_sibling());
}

// Elements are taken in pairs, so each step jumps over the value to the next key. A key without a
// value hands `readValue` a null node, whose empty name matches no tag, and the whole dictionary
// is refused. A repeated key keeps its first place and its last value.
std::optional<PlistDict> readDict(pugi::xml_node element, int depth) {
    PlistDict dict;
    for (auto key = firstElement(element); key; key = nextElement(nextElement(key))) {
        if (std::string_view(key.name()) != "key") return std::nullopt;
        auto value = readValue(nextElement(key), depth + 1);
        if (!value) return std::nullopt;
        dict.set(key.child_value(), std::move(*value));
    }
    return dict;
}

std::optional<PlistArray> readArray(pugi::xml_node element, int depth) {
    PlistArray array;
    for (auto child = firstElement(element); child; child = nextElement(child)) {
        auto value = readValue(child, depth + 1);
        if (!value) return std::nullopt;
        array.push_back(std::move(*value));
    }
    return array;
}

std::optional<PlistValue> readValue(pugi::xml_node element, int depth) {
    // The root dictionary has depth 0, so values at depth 64 are still read, and one at 65 makes
    // the whole list fail.
    if (depth > maxDepth) return std::nullopt;

    const std::string_view tag = element.name();
    if (tag == "dict") return readDict(element, depth);
    if (tag == "array") return readArray(element, depth);
    if (tag == "true") return PlistValue("1");
    if (tag == "false") return PlistValue("0");
    if (tag == "string" || tag == "integer" || tag == "real" || tag == "data" || tag == "date") {
        // The text stays unconverted and its kind is lost: an integer 5 is written back as a
        // string 5.
        return PlistValue(element.child_value());
    }
    return std::nullopt;
}

class Writer {
public:
    std::string convertPlistFromDictionary(const PlistDict& root) {
        text_ = prologue;
        convertPlistDictionary(root, 0);
        text_ += "</plist>";
        return std::move(text_);
    }

private:
    void convertPlistDictionary(const PlistDict& entries, int depth) {
        line("<dict>", depth);
        for (const auto& [key, entry] : entries) {
            leaf("key", key, depth + 1);
            value(entry, depth + 1);
        }
        line("</dict>", depth);
    }

    void convertPlistArray(const PlistArray& elements, int depth) {
        line("<array>", depth);
        for (const PlistValue& element : elements) value(element, depth + 1);
        line("</array>", depth);
    }

    void value(const PlistValue& item, int depth) {
        if (item.isDict()) return convertPlistDictionary(item.asDict(), depth);
        if (item.isArray()) return convertPlistArray(item.asArray(), depth);
        // A null value has no text and comes out as an empty string, so it reads back as text and
        // not as null.
        leaf("string", item.asString(), depth);
    }

    void line(std::string_view markup, int depth) { text_.append(depth, '\t').append(markup).append("\n"); }

    // No blanks are put around the content, since the reader would take them as part of the text.
    // Escaping keeps the content from being read as markup; quotes need none outside attributes.
    void leaf(std::string_view tag, std::string_view content, int depth) {
        text_.append(depth, '\t').append("<").append(tag).append(">");
        for (const char character : content) {
            switch (character) {
                case '<': text_ += "&lt;"; break;
                case '>': text_ += "&gt;"; break;
                case '&': text_ += "&amp;"; break;
                default: text_ += character;
            }
        }
        text_.append("</").append(tag).append(">\n");
    }

    std::string text_;
};

}  // namespace

std::optional<PlistDict> parsePlist(std::string_view xml) {
    pugi::xml_document document;
    // By default the parser drops text made only of blanks. The added flag keeps it where it is an
    // element's only child, so a string of two spaces survives. A line break inside an otherwise
    // empty dictionary is kept as well, and `elementFrom` skips it.
    constexpr unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    if (!document.load_buffer(xml.data(), xml.size(), options, pugi::encoding_utf8)) return std::nullopt;

    // Asking a null node for a child gives a null node, so one test covers both steps.
    const pugi::xml_node root = document.child("plist").child("dict");
    return root ? readDict(root, 0) : std::nullopt;
}

std::optional<PlistDict> loadPlist(std::string_view name) {
    const auto xml = files::readAsset(name);
    if (!xml) {
        // Logged once for each name, whereas a broken list is logged at every load.
        reportMissing("property list", name);
        return std::nullopt;
    }
    auto root = parsePlist(*xml);
    if (!root) logError("Broken property list: {}", name);
    return root;
}

std::string writePlist(const PlistDict& root) {
    return Writer().convertPlistFromDictionary(root);
}

}  // namespace dusk
