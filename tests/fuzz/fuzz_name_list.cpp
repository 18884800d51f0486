// Any bytes as a subject or room name list: reading and looking up must never crash.
#include "editor/name_list.h"
#include "fuzz_file.h"
#include "rtl/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const editor::namensliste liste = editor::lies_namensliste(fuzz_file(data, size));
        for (const auto& zeile : liste)
            (void)editor::bezeichnung_von(liste, zeile.kuerzel);
        (void)editor::bezeichnung_von(liste, "De");
    } catch (const rtl::Error&) {
    }
    return 0;
}
