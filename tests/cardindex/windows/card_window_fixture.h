#pragma once

#include "cardindex/card_store.h"
#include "cardindex/windows/card_window.h"
#include "cardindex/windows/name_list_window.h"
#include "model/options.h"
#include "tests/cardindex/card_test_support.h"
#include "rtl/errors.h"
#include "ui/qt/application.h"
#include "ui/qt/controls.h"
#include "ui/scripted_prompter.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace cardindex::test {

// A card window over a fresh store, with the scripted prompter in place of
// the message boxes; the application's prompter and modal hook are restored
// afterwards.
class KartenfensterTest : public ::testing::Test {
protected:
    KartenfensterTest() : vorheriger_prompter_(app().prompter())
    {
        app().set_prompter(prompter);
        fenster.set_namensliste(namensliste);
    }
    ~KartenfensterTest() override
    {
        app().modal_hook = nullptr;
        app().set_prompter(vorheriger_prompter_);
    }

    static ui::qt::Application& app() { return ui::qt::Application::instance(); }

    // Stores cards of these surnames and shows card 1.
    void karten(std::initializer_list<const char*> namen)
    {
        for (const char* name : namen) {
            kartei.karte = karte_mit(name);
            ASSERT_TRUE(kartei.einfuegen());
        }
        kartei.erster();
        fenster.anzeigen();
    }

    std::string gezeigter_nachname() { return fenster.edit(1).ansi_text(); }

    ui::Prompter& vorheriger_prompter_;
    ui::ScriptedPrompter prompter;
    lehrertyp kartei;
    model::optionen_t optionen;
    Tfrm_lehrerkartei fenster{kartei, optionen};
    TForm3 namensliste;
};

} // namespace cardindex::test
