// Any bytes as a card file ("adresslehrdat.int").
#include "cardindex/karteikarte.h"
#include "fuzz_cards.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz_card_reader(data, size, sizeof(cardindex::karteikarte),
                            [](cardindex::lehrertyp& kartei, const std::string& name) { kartei.laden(name); });
}
