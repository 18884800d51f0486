// Any bytes as a plan file: loading must never read past its buffer or crash.
#include "model/plan_file.h"
#include "fuzz_file.h"
#include "rtl/errors.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto plan = std::make_unique<model::plantyp>();
    try {
        model::lade_plan(*plan, fuzz_file(data, size));
    } catch (const rtl::Error&) {
        return 0;
    }
    // Every text of the loaded plan must be readable within its field.
    std::size_t total = 0;
    for (int d = 1; d <= model::tage; ++d)
        for (int p = 1; p <= model::stunden; ++p)
            for (int c = 1; c <= model::spalten; ++c)
                total += plan->slot(d, p, c).lehrer.text().size();
    fuzz_keep(total);
    return 0;
}
