/*
 * Keeps setup.inf texts in Qt list boxes. Each item shows its text converted from Windows-1252 and
 * stores the original bytes as user-role data, which eintrag_text returns unchanged. Listenfeld
 * builds its Textliste queue on this, so texts come back byte for byte.
 */
#include "launcher/windows/ansi_list.h"

#include "ui/qt/text.h"

#include <QByteArray>

namespace setupm1 {

void eintrag_anhaengen(QListWidget& liste, std::string_view ansi)
{
    auto* eintrag = new QListWidgetItem(ui::qt::from_ansi(ansi), &liste);
    eintrag->setData(Qt::UserRole, QByteArray(ansi.data(), static_cast<qsizetype>(ansi.size())));
}

std::string eintrag_text(const QListWidgetItem& eintrag) { return eintrag.data(Qt::UserRole).toByteArray().toStdString(); }

void Listenfeld::leeren() { liste_.clear(); }

void Listenfeld::anhaengen(const std::string& text) { eintrag_anhaengen(liste_, text); }

bool Listenfeld::leer() const { return liste_.count() == 0; }

std::string Listenfeld::erster() const { return leer() ? std::string() : eintrag_text(*liste_.item(0)); }

// takeItem removes the row and hands the item over, so it is deleted here.
void Listenfeld::ersten_entfernen() { delete liste_.takeItem(0); }

} // namespace setupm1
