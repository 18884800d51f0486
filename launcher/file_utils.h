#pragma once

#include "rtl/errors.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace launcher {

// File routines of the launcher (FmxUtils). Paths are paths of this file
// system (UTF-8, "/").

// Size of the copy buffer and of each read.
inline constexpr std::size_t puffergroesse = 8192;

// File attribute bits of the copy routines: read-only, hidden, folder.
inline constexpr std::uint16_t fa_schreibgeschuetzt = 0x01;
inline constexpr std::uint16_t fa_versteckt = 0x02;
inline constexpr std::uint16_t fa_verzeichnis = 0x10;

// The source of a copy cannot be opened.
class EFOpenError : public rtl::Error {
public:
    explicit EFOpenError(const std::string& pfad); // "Datei %s kann nicht geöffnet werden"
};

// The target of a copy cannot be created.
class EFCreateError : public rtl::Error {
public:
    explicit EFCreateError(const std::string& pfad); // "Datei %s kann nicht erstellt werden"
};

// The full path of a file, a relative one taken from the current folder;
// empty for an empty name.
std::string voller_pfad(const std::string& pfad);

// Copies the contents of quelle to ziel, replacing a file of that name; when
// ziel is a folder, into it under the source's file name. Raises EFOpenError
// or EFCreateError; a failed write raises rtl::InOutError.
void datei_kopieren(const std::string& quelle, const std::string& ziel);

// True when every given attribute bit is set on the file; a missing file has
// no attributes.
bool hat_attribut(const std::string& datei, std::uint16_t bits);

} // namespace launcher
