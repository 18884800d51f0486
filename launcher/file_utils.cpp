#include "launcher/file_utils.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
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
    ~Offen()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Offen(const Offen&) = delete;
    Offen& operator=(const Offen&) = delete;

    int fd() const { return fd_; }
    bool gueltig() const { return fd_ >= 0; }
    // Closes now; the errno of a failed close, else 0.
    int schliessen()
    {
        const int ergebnis = ::close(fd_);
        fd_ = -1;
        return ergebnis == 0 ? 0 : errno;
    }

private:
    int fd_;
};

std::string dateiname_von(const std::string& pfad)
{
    const auto schraegstrich = pfad.find_last_of('/');
    return schraegstrich == std::string::npos ? pfad : pfad.substr(schraegstrich + 1);
}

// Up to count bytes; fewer only at the end of the file. -1 when reading fails.
ssize_t lies_block(int fd, char* puffer, std::size_t anzahl)
{
    std::size_t gelesen = 0;
    while (gelesen < anzahl) {
        const ssize_t n = ::read(fd, puffer + gelesen, anzahl - gelesen);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        gelesen += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(gelesen);
}

void schreibe_block(int fd, const char* puffer, std::size_t anzahl, const std::string& ziel)
{
    while (anzahl > 0) {
        const ssize_t n = ::write(fd, puffer, anzahl);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            rtl::throw_inout_for_errno(n < 0 ? errno : ENOSPC, ziel);
        puffer += n;
        anzahl -= static_cast<std::size_t>(n);
    }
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

    Offen von(::open(quelle.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat von_info {};
    if (!von.gueltig() || ::fstat(von.fd(), &von_info) != 0 || S_ISDIR(von_info.st_mode))
        throw EFOpenError(quelle);
    // The source is open for reading with others kept from writing it, so
    // the target cannot be the source itself.
    struct stat ziel_info {};
    if (::stat(ziel_pfad.c_str(), &ziel_info) == 0 && ziel_info.st_dev == von_info.st_dev
        && ziel_info.st_ino == von_info.st_ino)
        throw EFCreateError(ziel_pfad);
    Offen nach(::open(ziel_pfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!nach.gueltig())
        throw EFCreateError(ziel_pfad);

    ssize_t gelesen = 0;
    do {
        gelesen = lies_block(von.fd(), puffer.data(), puffer.size());
        if (gelesen > 0)
            schreibe_block(nach.fd(), puffer.data(), static_cast<std::size_t>(gelesen), ziel_pfad);
    } while (gelesen == static_cast<ssize_t>(puffergroesse));
    // Data a file system takes only on closing must not go missing unnoticed.
    if (const int fehler = nach.schliessen())
        rtl::throw_inout_for_errno(fehler, ziel_pfad);
}

} // namespace launcher
