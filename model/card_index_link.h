#pragma once

#include <string>

namespace model {

// What the editor needs of the teacher card index. The card index implements
// it; until then (and in tests that need no cards) keine_kartei does nothing.
class kartei_anbindung {
public:
    virtual ~kartei_anbindung() = default;

    virtual void lade_kartei(const std::string& name) = 0;
    virtual void speichere_kartei(const std::string& name) = 0;
    // Converts the old teacher file; when there is none, the cards stay as they are.
    virtual void importiere_lehrdat(const std::string& name) = 0;
    virtual void alle_lehrer() = 0;      // refills the teacher table from the cards
    virtual void zeige_kartei() = 0;     // shows the card index window modally
    virtual std::string statistikkuerzel(const std::string& code) = 0;
    virtual std::string lehrername(const std::string& code) = 0; // surname, "[code]" without a card
};

class keine_kartei : public kartei_anbindung {
public:
    void lade_kartei(const std::string&) override {}
    void speichere_kartei(const std::string&) override {}
    void importiere_lehrdat(const std::string&) override {}
    void alle_lehrer() override {}
    void zeige_kartei() override {}
    std::string statistikkuerzel(const std::string&) override { return {}; }
    std::string lehrername(const std::string&) override { return {}; }
};

} // namespace model
