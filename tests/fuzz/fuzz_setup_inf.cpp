// Any bytes as setup.inf: the start-up scan and the lookup of every listed
// program's section must accept them without reading past a line or crashing.
#include "fuzz_file.h"
#include "launcher/setup_inf.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto zeilen = launcher::lies_setup_inf(fuzz_file(data, size));
    if (!zeilen)
        return 0;
    const auto inhalt = launcher::scanne_setup_inf(*zeilen);
    // The install command looks each name up by its whole header line; a
    // handful of names shows every path through the section reader.
    constexpr std::size_t hoechstens = 16;
    std::size_t total = inhalt.directx_verzeichnis.size();
    for (std::size_t i = 0; i < inhalt.programme.size() && i < hoechstens; ++i) {
        const auto abschnitt = launcher::lies_abschnitt(*zeilen, "[" + inhalt.programme[i] + "]");
        total += abschnitt.installer_ordner.size() + abschnitt.exe_name.size() + abschnitt.kopien.size()
               + abschnitt.aufrufe.size();
        for (const auto& kopie : abschnitt.kopien)
            total += launcher::als_dateipfad(kopie).size();
    }
    fuzz_keep(total);
    return 0;
}
