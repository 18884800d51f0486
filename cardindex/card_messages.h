#pragma once

#include <string>

namespace cardindex {

// What the card index window tells the user when the store is full (UTF-8).
std::string kartei_voll_meldung();
std::string nicht_geladen_meldung(int anzahl);

} // namespace cardindex
