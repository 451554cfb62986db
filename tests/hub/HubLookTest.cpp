#include "support/HubTest.h"

namespace dusk {
namespace {

class HubLook : public HubTest {};

TEST_F(HubLook, EveryLanguageHasItsTextsAndPictures) {
    hubGame::advance();
    for (const std::string language : languages) {
        setLanguage(language);
        enterHub();
        player.screenshot("hub_home_" + language);
        player.tap("g_talent");
        player.screenshot("hub_talents0_" + language);
        player.tap("pDamageUp1_grey.png");
        player.tap("g_rankUp");
        player.screenshot("hub_talents_" + language);
    }
}

}  // namespace
}  // namespace dusk
