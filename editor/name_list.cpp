#include "editor/name_list.h"

#include "rtl/ansi.h"
#include "rtl/errors.h"
#include "rtl/file_reading.h"
#include "rtl/text_file.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace editor {

namens_zeile zerlege_zeile(std::string_view zeile)
{
    const auto gleich = zeile.find('=');
    if (gleich == std::string_view::npos)
        return {std::string(zeile), {}, false};
    return {std::string(zeile.substr(0, gleich)), std::string(zeile.substr(gleich + 1)), true};
}

std::string als_zeile(const namens_zeile& zeile)
{
    return zeile.mit_gleich ? zeile.kuerzel + "=" + zeile.bezeichnung : zeile.kuerzel;
}

namespace {

std::string schranke_text() { return std::to_string(namensliste_hoechstgroesse >> 20) + " MiB"; }

} // namespace

namensliste lies_namensliste(const std::string& pfad)
{
    // Opened once beforehand only to learn the system's reason for a failure,
    // which the read itself reports as a bare error code; without waiting, as
    // a pipe would hold the open for ever.
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw rtl::FileOpenError(pfad, rtl::reason_for_errno(errno));
    ::close(fd);

    std::vector<std::string> zeilen;
    try {
        zeilen = rtl::read_text_lines(pfad, namensliste_hoechstgroesse);
    } catch (const rtl::InOutError& fehler) {
        if (fehler.code() == rtl::file_too_large_code)
            throw rtl::FileOpenError(pfad, "Die Datei ist größer als " + schranke_text());
        throw rtl::FileOpenError(pfad, fehler.what());
    }
    namensliste liste;
    liste.reserve(zeilen.size());
    for (const auto& zeile : zeilen)
        liste.push_back(zerlege_zeile(zeile));
    return liste;
}

void schreibe_namensliste(const std::string& pfad, const namensliste& liste)
{
    std::vector<std::string> zeilen;
    zeilen.reserve(liste.size());
    std::size_t groesse = 0;
    for (const auto& zeile : liste) {
        zeilen.push_back(als_zeile(zeile));
        groesse += zeilen.back().size() + 2; // CR LF
    }
    // What the reader refuses is never written: the list would be lost to the
    // next opening. A list read at the bound grows by the line ends added.
    if (groesse > namensliste_hoechstgroesse)
        throw rtl::FileCreateError(pfad, "Die Liste wäre größer als " + schranke_text()
                                             + " und könnte nicht wieder geöffnet werden");
    try {
        rtl::write_text_lines(pfad, zeilen);
    } catch (const rtl::InOutError& fehler) {
        throw rtl::FileCreateError(pfad, fehler.what());
    }
}

std::string bezeichnung_von(const namensliste& liste, std::string_view kuerzel)
{
    for (const auto& zeile : liste) {
        if (!zeile.mit_gleich || rtl::ansi_compare_text(zeile.kuerzel, kuerzel) != 0)
            continue;
        return zeile.bezeichnung.empty() ? std::string(kuerzel) : zeile.bezeichnung;
    }
    return std::string(kuerzel);
}

} // namespace editor
