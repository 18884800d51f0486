/*
 * Prints the card store's birthday calendar on one page: a title box, then twelve month boxes in
 * three columns and four rows, each listing the day and surname of the cards born in that month.
 * geburtstag_von reads only the fixed positions of the free-text date, geburtstage_im_monat orders
 * each month's cards, and drucke_monat prints them. The room a trimmed text may fill is converted
 * with blatt.x before it is compared with the canvas' text width.
 */
#include "cardindex/birthday_calendar_print.h"

#include <algorithm>
#include <string>

namespace cardindex {

namespace {

// A month box is 200 square, with a band 30 high for the month name; listed lines are 15 apart.
constexpr int monatsbox = 200;
constexpr int monatsband = 30;
constexpr int zeilenabstand = 15;
constexpr int tag_breite = 30;
constexpr int name_breite = 160;

// Reads the characters at ab and ab + 1 as a decimal number, so "07" gives 7; the caller must make
// sure both exist.
std::optional<int> zwei_ziffern(std::string_view text, std::size_t ab)
{
    const auto ziffer = [](char c) { return c >= '0' && c <= '9'; };
    if (!ziffer(text[ab]) || !ziffer(text[ab + 1]))
        return std::nullopt;
    return (text[ab] - '0') * 10 + (text[ab + 1] - '0');
}

// Drops last characters while the text is wider than the room on paper,
// keeping at least one.
std::string gekuerzt(ui::Canvas& canvas, std::string_view text, int breite)
{
    std::string ergebnis(text);
    // Stops at one character, so even an over-wide text still prints something; an empty text
    // stays empty.
    while (ergebnis.size() > 1 && canvas.text_width(ergebnis) > breite)
        ergebnis.pop_back();
    return ergebnis;
}

void drucke_monat(model::druckblatt& blatt, const kartei_druckschriften& schriften, const lehrertyp& kartei,
                  int monat)
{
    // Months fill rows of three from left to right: March gives (550, 130), April (50, 380),
    // December (550, 880).
    const int x = 50 + 250 * ((monat - 1) % 3);
    const int y = 130 + 250 * ((monat - 1) / 3);
    druck_umriss(blatt, x, y, x + monatsbox, y + monatsbox);
    blatt.linie(x, y + monatsband, x + monatsbox, y + monatsband);

    ui::Canvas& canvas = blatt.canvas();
    canvas.font = schriften.wert;
    canvas.font.bold = true;
    blatt.text(x + 70, y + 5, monate[static_cast<std::size_t>(monat)]);

    canvas.font = schriften.wert;
    // Because zeile is advanced before each line, the first entry lands at y + 40, 10 below the
    // band line at y + 30.
    int zeile = y + 25;
    for (const std::uint16_t nummer : geburtstage_im_monat(kartei, monat)) {
        zeile += zeilenabstand;
        const karteikarte& karte = kartei.gespeicherte_karte(nummer);
        // The day printed is the first two characters of the date as written, not the parsed
        // number, so "07.03." prints "07".
        const std::string tag = gekuerzt(canvas, karte.geburtsdatum.text().substr(0, 2), blatt.x(tag_breite));
        const std::string name = gekuerzt(canvas, karte.nachname.text(), blatt.x(name_breite));
        blatt.text(x + 5, zeile, tag);
        blatt.text(x + 35, zeile, name);
    }
}

} // namespace

std::optional<geburtstag_t> geburtstag_von(std::string_view geburtsdatum)
{
    // Five characters are the least that hold day, separator and month, so "1.3." already fails
    // here.
    if (geburtsdatum.size() < 5)
        return std::nullopt;
    const std::optional<int> tag = zwei_ziffern(geburtsdatum, 0);
    const std::optional<int> monat = zwei_ziffern(geburtsdatum, 3);
    // A one-digit day such as "7.03." fails because "." is not a digit; "31.02.1980" passes as day
    // 31, month 2.
    if (!tag || !monat || *tag < 1 || *tag > 31 || *monat < 1 || *monat > 12)
        return std::nullopt;
    return geburtstag_t{*tag, *monat};
}

std::vector<std::uint16_t> geburtstage_im_monat(const lehrertyp& kartei, int monat)
{
    struct eintrag {
        int tag;
        std::uint16_t nummer;
    };
    std::vector<eintrag> eintraege;
    for (std::uint16_t nummer = 1; nummer <= kartei.anzahl(); ++nummer) {
        const auto geburtstag = geburtstag_von(kartei.gespeicherte_karte(nummer).geburtsdatum.text());
        if (geburtstag && geburtstag->monat == monat)
            eintraege.push_back({geburtstag->tag, nummer});
    }
    // Stable: within a day the cards keep their card order.
    std::stable_sort(eintraege.begin(), eintraege.end(),
                     [](const eintrag& a, const eintrag& b) { return a.tag < b.tag; });
    // Only the card numbers are returned; drucke_monat looks each card up again by its number.
    std::vector<std::uint16_t> nummern;
    nummern.reserve(eintraege.size());
    for (const auto& e : eintraege)
        nummern.push_back(e.nummer);
    return nummern;
}

void drucke_geburtstagskalender(ui::Printer& drucker, const kartei_druckschriften& schriften,
                                const lehrertyp& kartei)
{
    // The whole calendar, title and all twelve months, goes into this one job, and the druckblatt
    // is created inside it.
    drucker.begin_doc();
    model::druckblatt blatt(drucker);
    druck_umriss(blatt, 50, 50, 750, 80);
    blatt.canvas().font = schriften.titel;
    blatt.text(330, 55, "Geburtstagskalender");
    for (int monat = 1; monat <= 12; ++monat)
        drucke_monat(blatt, schriften, kartei, monat);
    drucker.end_doc();
}

} // namespace cardindex
