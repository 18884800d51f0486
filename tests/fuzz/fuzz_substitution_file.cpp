// Any bytes as a substitution file: reading must never read past a record or
// crash, whether it fails or not, and every text stays within its field.
#include "fuzz_file.h"
#include "rtl/errors.h"
#include "substitution/substitution_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    substitution::vertretungstabelle vertretung{};
    std::string fehlender;
    try {
        fehlender = substitution::lade_vertretung(fuzz_file(data, size), vertretung);
    } catch (const rtl::Error&) {
        // The records read before the failure stay; they must be as readable.
    }
    std::size_t total = fehlender.size();
    for (int tag = 1; tag <= model::tage; ++tag)
        for (int stunde = 1; stunde <= model::stunden; ++stunde) {
            const substitution::vertretungstyp& e = vertretung.eintrag(tag, stunde);
            total += e.klasse.text().size() + e.fach.text().size() + e.raum.text().size() + e.vertreter.text().size();
        }
    fuzz_keep(total);
    if (fehlender.size() > 2)
        __builtin_trap();
    return 0;
}
