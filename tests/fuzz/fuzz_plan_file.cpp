// Any bytes as a plan file: loading must never read past its buffer or crash,
// and every field of the loaded plan must be readable as the editor draws it.
#include "model/plan_file.h"
#include "fuzz_file.h"
#include "rtl/ansi.h"
#include "rtl/errors.h"

#include <memory>

namespace {

// The text as the editor shows it: every byte of it turned into its character.
template <std::size_t N>
std::size_t gelesen(const rtl::ShortString<N>& text)
{
    return rtl::ansi_to_utf8(text.text()).size();
}

std::size_t gelesen(const model::stundentyp& stunde)
{
    return gelesen(stunde.lehrer) + gelesen(stunde.fach) + gelesen(stunde.raum) + gelesen(stunde.verzichtbar)
         + (stunde.ist_verzichtbar() ? 1 : 0) + (stunde.leer() ? 1 : 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto plan = std::make_unique<model::plantyp>();
    try {
        model::lade_plan(*plan, fuzz_file(data, size));
    } catch (const rtl::Error&) {
        return 0;
    }
    std::size_t total = 0;
    for (int d = 1; d <= model::tage; ++d)
        for (int p = 1; p <= model::stunden; ++p)
            for (int k = 1; k <= model::klassen_anzahl; ++k)
                total += gelesen(plan->linke_stunde(d, p, k)) + gelesen(plan->rechte_stunde(d, p, k));
    for (int k = 1; k <= model::klassen_anzahl; ++k) {
        const model::klassentyp& klasse = plan->klasse(k);
        total += gelesen(klasse.klasse) + gelesen(klasse.klassenlehrer) + gelesen(klasse.klassenraum)
               + gelesen(klasse.wochenstunden);
    }
    for (int p = 1; p <= model::zeiten_anzahl; ++p)
        total += gelesen(plan->zeit(p).beginn) + gelesen(plan->zeit(p).ende);
    fuzz_keep(total);
    return 0;
}
