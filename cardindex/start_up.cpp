#include "cardindex/start_up.h"

#include "rtl/file_system.h"

namespace cardindex {

int lade_kartei_beim_start(lehrertyp& kartei, const std::string& programm_pfad)
{
    kartei.alle_loeschen();
    const std::string kartei_datei = programm_pfad + "adresslehrdat.int";
    if (rtl::file_exists(kartei_datei))
        return kartei.laden(kartei_datei);
    const std::string lehrdat = programm_pfad + "lehrdat.int";
    if (rtl::file_exists(lehrdat))
        return kartei.import_lehrdat(lehrdat);
    const std::string lehrer = programm_pfad + "lehrer.int";
    if (rtl::file_exists(lehrer))
        return kartei.import_lehrer(lehrer);
    // A school without any teacher file yet: the cards are entered in the
    // card index window, so the store starts empty and nothing is wrong.
    return 0;
}

} // namespace cardindex
