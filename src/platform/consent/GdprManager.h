#pragma once

namespace dusk {

/// The data-protection gate of the European Economic Area and the United Kingdom. It decides from the device's
/// country whether the player must consent, and keeps the answer in the engine's settings.
///
/// A device that names no country is not asked, now or later.
class GdprManager {
public:
    static GdprManager* getInstance();
    static void purgeGdprManager();

    /// Asks for the device's country and stores it.
    bool init();

    /// The check at launch. Answers whether the consent scene is due.
    bool checkGdprOn();
    bool isConsentDue() const { return consentDue_; }
    /// Whether the consent concerns this player, who may then withdraw it in the options.
    bool consentApplies() const { return consentApplies_; }
    /// Whether the stored country is one of those that need the consent.
    bool isEuCountry() const;

    void setAgree();
    /// Withdraws the consent, so that the next launch asks again.
    void setDisAgree();
    void setNoEu();

    /// Opens the web page that describes what is processed.
    void goDetailView() const;

private:
    void store(bool agreed, bool askAgain);

    bool consentApplies_ = false;
    bool consentDue_ = false;
};

}  // namespace dusk
