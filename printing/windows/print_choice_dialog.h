#pragma once

#include "ui/qt/form.h"

#include <string>
#include <vector>

class QListWidget;
class QPushButton;

namespace printing {

// The print choice "zum drucken wählen": the entries of one print command,
// several of which the user picks. It has no logic of its own; the command
// empties it, sets its sort mode, fills it and reads the selection.
class TForm4 : public ui::qt::Form {
public:
    explicit TForm4(QWidget* parent = nullptr);

    // Empties the list; no selection survives.
    void leeren();
    // Sorted, the list keeps its entries in the order of the sorted choice
    // lists (steht_vor) as they are added; else in the order added.
    void set_sortiert(bool sortiert) { sortiert_ = sortiert; }
    bool sortiert() const { return sortiert_; }
    // Adds the entries (Windows-1252), none selected.
    void hinzufuegen(const std::vector<std::string>& eintraege);

    std::vector<std::string> eintraege() const;
    // Positions (from 0) of the selected entries, from the first to the last.
    std::vector<int> gewaehlte_eintraege() const;

    // "alle": selects every entry; the dialog stays open.
    void Button1Click();

    QListWidget* ListBox1;
    QPushButton* Button1; // "alle"
    QPushButton* BitBtn2; // "Abbrechen"
    QPushButton* BitBtn1; // "OK"

    // Kept for the main window's print tests until they reach the members.
    QListWidget& list_box() { return *ListBox1; }
    QPushButton& alle_button() { return *Button1; }
    QPushButton& abbrechen_button() { return *BitBtn2; }
    QPushButton& ok_button() { return *BitBtn1; }

private:
    void eintrag_hinzufuegen(const std::string& eintrag);

    bool sortiert_ = false;
};

} // namespace printing
