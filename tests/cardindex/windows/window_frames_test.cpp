/*
 * Checks the captions, sizes and fixed frames of the card index windows, and how the name list
 * fills, selects and closes.
 */
#include "cardindex/card_store.h"
#include "cardindex/windows/card_print_choice.h"
#include "cardindex/windows/card_window.h"
#include "cardindex/windows/name_list_window.h"
#include "model/options.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>

#include <memory>

namespace cardindex {
namespace {

// A fixed frame means the minimum and maximum sizes are equal; the size must match the given width
// and height.
void erwarte_festen_rahmen(ui::qt::Form& form, const QString& titel, int breite, int hoehe)
{
    EXPECT_EQ(form.windowTitle(), titel);
    EXPECT_EQ(form.size(), QSize(breite, hoehe));
    EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "fixed frame";
}

TEST(KarteiFenster, CaptionsClientSizesAndFixedFrames)
{
    lehrertyp kartei;
    model::optionen_t optionen;
    Tfrm_lehrerkartei karten{kartei, optionen};
    TForm3 namen;
    Tfrm_lehrerkartei_druck druck;

    erwarte_festen_rahmen(karten, QStringLiteral("Adress- und Lehrerkartei"), 724, 557);
    erwarte_festen_rahmen(namen, QStringLiteral("Namensliste"), 287, 351);
    erwarte_festen_rahmen(druck, QStringLiteral("drucken"), 296, 244);
}

// ausgewaehlter_eintrag is -1 until an item is selected, and each setze_namen refill clears it
// again. BitBtn1 closes with ok.
TEST(KarteiFenster, TheNameListClosesWithOkAndOffersOneSelectionAtATime)
{
    TForm3 namen;
    namen.setze_namen({"Adler", "Berg"});
    EXPECT_EQ(namen.ausgewaehlter_eintrag(), -1);
    EXPECT_EQ(namen.ListBox1->selectionMode(), QAbstractItemView::SingleSelection);
    namen.ListBox1->item(1)->setSelected(true);
    EXPECT_EQ(namen.ausgewaehlter_eintrag(), 1);

    namen.setze_namen({"Corn"});
    EXPECT_EQ(namen.ausgewaehlter_eintrag(), -1) << "filling anew drops the old choice";

    namen.BitBtn1->click();
    EXPECT_EQ(namen.modal_result(), ui::ModalResult::ok);
}

} // namespace
} // namespace cardindex
