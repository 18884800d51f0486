#include "launcher/file_utils.h"

#include "rtl/file_reading.h"
#include "rtl/replacing_file.h"

#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace launcher {

EFOpenError::EFOpenError(const std::string& pfad) : rtl::Error("Datei " + pfad + " kann nicht geöffnet werden") {}

EFCreateError::EFCreateError(const std::string& pfad) : rtl::Error("Datei " + pfad + " kann nicht erstellt werden") {}

namespace {

// An open file, closed on every way out.
class Offen {
public:
    explicit Offen(int fd) : fd_(fd) {}
    ~Offen() { ::close(fd_); }
    Offen(const Offen&) = delete;
    Offen& operator=(const Offen&) = delete;

private:
    int fd_;
};

std::string dateiname_von(const std::string& pfad)
{
    const auto schraegstrich = pfad.find_last_of('/');
    return schraegstrich == std::string::npos ? pfad : pfad.substr(schraegstrich + 1);
}

} // namespace

std::string voller_pfad(const std::string& pfad)
{
    if (pfad.empty())
        return pfad;
    std::error_code fehler;
    const auto voll = std::filesystem::absolute(pfad, fehler);
    return fehler ? pfad : voll.lexically_normal().string();
}

bool hat_attribut(const std::string& datei, std::uint16_t bits)
{
    std::uint16_t attribute = 0;
    struct stat info {};
    if (::stat(datei.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            attribute |= fa_verzeichnis;
        if ((info.st_mode & S_IWUSR) == 0)
            attribute |= fa_schreibgeschuetzt;
        if (dateiname_von(datei).starts_with('.'))
            attribute |= fa_versteckt;
    }
    return (attribute & bits) == bits;
}

void datei_kopieren(const std::string& quelle, const std::string& ziel)
{
    std::string ziel_pfad = voller_pfad(ziel);
    if (hat_attribut(ziel_pfad, fa_verzeichnis))
        ziel_pfad += (ziel_pfad.ends_with('/') ? "" : "/") + dateiname_von(quelle);
    std::vector<char> puffer(puffergroesse);

    int von = -1;
    try {
        von = rtl::open_for_reading(quelle);
    } catch (const rtl::InOutError&) {
        throw EFOpenError(quelle);
    }
    const Offen von_offen(von);
    struct stat von_info {};
    // The source is open for reading with others kept from writing it, so
    // the target cannot be the source itself. A link at the target's name is
    // replaced, never written through, so it is no obstacle.
    struct stat ziel_info {};
    if (::fstat(von, &von_info) == 0 && ::lstat(ziel_pfad.c_str(), &ziel_info) == 0
        && ziel_info.st_dev == von_info.st_dev && ziel_info.st_ino == von_info.st_ino)
        throw EFCreateError(ziel_pfad);
    // The copy becomes the target only when it is complete, so a failed copy
    // leaves the old target as it was. The launcher may run with rights the
    // folder's owner does not have: a link in the folder is replaced by the
    // copy, and a file is never written in place.
    std::optional<rtl::ReplacingFile> nach;
    try {
        nach.emplace(ziel_pfad, rtl::AtALink::replace_the_link, false);
    } catch (const rtl::InOutError&) {
        throw EFCreateError(ziel_pfad);
    }

    std::size_t gelesen = 0;
    do {
        gelesen = rtl::read_fully(von, puffer.data(), puffer.size(), quelle);
        nach->write(puffer.data(), gelesen);
    } while (gelesen == puffergroesse);
    nach->commit();
}

} // namespace launcher
