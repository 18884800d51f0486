/*
 * Loads and saves the plan as one raw record of exactly sizeof(plantyp) bytes.
 */
#include "model/plan_file.h"

#include "rtl/record_file.h"

#include <memory>

namespace model {

void lade_plan(plantyp& plan, const std::string& name)
{
    // The read goes into a separate heap buffer, and the copy follows only if the read returns, so
    // a read that raises leaves the caller's plan as it was.
    auto puffer = std::make_unique<plantyp>();
    rtl::read_first_record(name, puffer.get(), sizeof(plantyp));
    plan = *puffer;
}

void speichere_plan(const plantyp& plan, const std::string& name)
{
    rtl::write_file_atomically(name, &plan, sizeof(plantyp));
}

} // namespace model
