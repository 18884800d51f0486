/*
 * Builds the German messages of the run-time errors and maps errno values from file operations to
 * the library's numeric I/O codes. reason_for_errno reuses the same mapping to choose a German
 * reason text and falls back to the system's own text.
 */
#include "rtl/errors.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace rtl {

InOutError::InOutError(int code) : Error(message_for(code)), code_(code) {}

std::string InOutError::message_for(int code)
{
    switch (code) {
    // Codes outside this table get the generic message below.
    case 2: return "Datei nicht gefunden";
    case 3: return "Ungültiger Dateiname";
    case 4: return "Zu viele geöffnete Dateien";
    case 5: return "Dateizugriff verweigert";
    case 100: return "Versuch hinter dem Dateiende zu lesen";
    case 101: return "Zu wenig Speicherplatz";
    case 106: return "Ungültige numerische Eingabe";
    // e.g. code 1005 gives "E/A-Fehler 1005".
    default: return "E/A-Fehler " + std::to_string(code);
    }
}

ConvertError::ConvertError(const std::string& text_utf8)
    : Error("'" + text_utf8 + "' ist kein gültiger Integerwert")
{
}

FileOpenError::FileOpenError(const std::string& path, const std::string& reason)
    : Error("Datei " + path + " kann nicht geöffnet werden. " + reason)
{
}

FileCreateError::FileCreateError(const std::string& path, const std::string& reason)
    : Error("Datei \"" + path + "\" kann nicht erstellt werden. " + reason)
{
}

namespace {

bool folder_of_exists(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return true; // the current folder
    // "/x" has folder "/"; "a/b" has folder "a".
    const std::string folder = slash == 0 ? std::string("/") : path.substr(0, slash);
    struct stat info {};
    // The folder must exist and be a directory; stat follows symbolic links.
    return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

int inout_code_for_errno(int err, const std::string& path)
{
    switch (err) {
    // ENOENT is split: an existing folder means the file is missing (2), else the path is invalid
    // (3); "/tmp/a/b" with no /tmp/a gives 3.
    case ENOENT: return folder_of_exists(path) ? 2 : 3;
    case ENOTDIR:
    case ENAMETOOLONG: return 3;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return 5;
    case EMFILE:
    case ENFILE: return 4;
    case ENOSPC:
    case EDQUOT: return 101;
    // e.g. EIO (5) becomes 1005, distinct from code 5 for refused access.
    default: return system_error_base + err;
    }
}

void throw_inout_for_errno(int err, const std::string& path)
{
    throw InOutError(inout_code_for_errno(err, path));
}

std::string reason_for_errno(int err)
{
    // An empty path has no slash, so ENOENT always maps to 2 here; 3 comes only from ENOTDIR or
    // ENAMETOOLONG.
    const int code = inout_code_for_errno(err, std::string());
    switch (code) {
    case 2: return "Das System kann die angegebene Datei nicht finden";
    case 3: return "Das System kann den angegebenen Pfad nicht finden";
    case 4:
    case 5:
    case 101: return InOutError::message_for(code);
    // Every other errno, including all codes from system_error_base up, gets the system's text.
    default: return std::strerror(err);
    }
}

} // namespace rtl
