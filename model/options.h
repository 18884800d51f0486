#pragma once

namespace model {

// The tick marks of the menu "Optionen"; they last for one run only.
struct optionen_t {
    bool Lehrereinsatz1 = true;    // "doppelten Lehrereinsatz anzeigen"
    bool Raumnutzung1 = true;      // "doppelte Raumnutzung anzeigen"
    bool Klassenplananz1 = true;   // "Klassenplan anzeigen"
    bool RaumLehrerplananz1 = true; // "Raum/Lehrerplan anzeigen"
    bool Statistikanz1 = true;     // "Statistik anzeigen"
    bool Lehrereinsatzanz1 = true; // "Lehrereinsatz anzeigen"
    bool Sporthalle1 = true;       // room "tu" underlaid yellow in prints
    bool Schwimmen1 = true;        // room "sw" underlaid blue in prints
    bool Foerder1 = true;          // subject/room "fö" underlaid green in prints
    bool KlassenlehrerunterlegenAusdruck1 = true;
    bool Stunden081 = false;       // periods numbered 0 to 8

    // The number shown for period p: p, or p - 1 while Stunden081 is ticked.
    int stundennummer(int stunde) const { return Stunden081 ? stunde - 1 : stunde; }
};

} // namespace model
