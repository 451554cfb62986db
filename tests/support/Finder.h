#pragma once

#include <string>
#include <vector>

namespace dusk {

class Node;

/// The nodes of the running scene that show `name`, topmost first: pictures of that frame or file, and labels of that
/// text. A text id stands for its text in the current language, whose format placeholders match anything.
/// Hidden, fully transparent and off-screen nodes do not count; covered ones do.
std::vector<Node*> findShown(const std::string& name);

/// Every text on the screen, topmost first.
std::vector<std::string> shownTexts();

}  // namespace dusk
