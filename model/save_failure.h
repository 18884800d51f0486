#pragma once

namespace model {

// Asked when the user leaves a window whose changes could not be saved; Yes
// discards them. The name list editors and the card window ask it alike.
inline constexpr const char* aenderungen_verwerfen_frage =
    "Die Änderungen konnten nicht gespeichert werden. Änderungen verwerfen?";

} // namespace model
