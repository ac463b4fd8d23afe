#include "files/fichiers.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "files/panne_ecriture.hpp"

namespace fs = std::filesystem;

namespace {

// The reasons a player is most likely to meet, in the game's language.
std::string raison_systeme(int code)
{
    switch (code) {
    case ENOSPC: return "le disque est plein";
    case EDQUOT: return "le quota du disque est atteint";
    case EACCES:
    case EPERM: return "l'accès est refusé";
    case EROFS: return "le disque est en lecture seule";
    case ENOENT:
    case ENOTDIR: return "le dossier n'existe pas";
    case EISDIR: return "c'est un dossier";
    case ENAMETOOLONG: return "le nom est trop long";
    case ELOOP: return "trop de liens symboliques";
    case EIO: return "erreur d'entrée-sortie du disque";
    default: return std::strerror(code);
    }
}

Ecriture echec(int code) { return {raison_systeme(code)}; }

// Runs a system call unless a failure was injected for its step.
template <typename Appel>
bool reussir(Etape_ecriture etape, Appel appel)
{
    if (const auto panne = panne_prevue(etape)) {
        errno = *panne;
        return false;
    }
    return appel();
}

bool tout_ecrire(int fd, std::string_view octets)
{
    while (!octets.empty()) {
        if (const auto panne = panne_prevue(Etape_ecriture::ecriture)) {
            errno = *panne;
            return false;
        }
        const ssize_t n = ::write(fd, octets.data(), octets.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        octets.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Where the bytes must go: through symbolic links to the file they name.
fs::path destination(const std::string& chemin)
{
    fs::path cible = chemin;
    std::error_code erreur;
    for (int k = 0; k < 40 && fs::is_symlink(cible, erreur); ++k) {
        const fs::path lien = fs::read_symlink(cible, erreur);
        if (erreur) break;
        cible = lien.is_absolute() ? lien : cible.parent_path() / lien;
    }
    return cible;
}

mode_t droits_nouveau_fichier()
{
    const mode_t masque = ::umask(0);
    ::umask(masque);
    return 0666 & ~masque;
}

void synchroniser_dossier(const fs::path& dossier)
{
    const int fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // Some file systems cannot sync a folder; the file itself is safe by now.
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool chemin_trompeur(std::string_view chemin)
{
    return std::any_of(chemin.begin(), chemin.end(), [](char c) {
        const auto o = static_cast<unsigned char>(c);
        return o < 0x20 || o == 0x7F;
    });
}

bool fichier_existe(const std::string& chemin)
{
    std::error_code erreur;
    return !chemin_trompeur(chemin) && fs::is_regular_file(chemin, erreur);
}

std::optional<std::string> lire_fichier(const std::string& chemin, std::size_t limite)
{
    if (chemin_trompeur(chemin)) return std::nullopt;
    // Opened without waiting, so that a pipe cannot hold the game; only then
    // is it known to be a regular file.
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    struct stat etat {};
    std::optional<std::string> octets;
    if (::fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode)) {
        std::string lus(limite + 1, '\0');
        std::size_t total = 0;
        bool erreur = false;
        while (total < lus.size()) {
            const ssize_t n = ::read(fd, lus.data() + total, lus.size() - total);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) erreur = true;
            if (n <= 0) break;
            total += static_cast<std::size_t>(n);
        }
        if (!erreur) {
            lus.resize(total);
            octets = std::move(lus);
        }
    }
    ::close(fd);
    return octets;
}

Ecriture remplacer_fichier(const std::string& chemin, std::string_view octets)
{
    if (chemin_trompeur(chemin)) return {"le nom contient un caractère de contrôle"};
    const fs::path cible = destination(chemin);
    const fs::path dossier = cible.has_parent_path() ? cible.parent_path() : fs::path(".");

    // A unique name created exclusively: nothing left by another run, and no
    // link planted at a fixed name, can be written through.
    std::string modele = (dossier / ("." + cible.filename().string() + ".XXXXXX")).string();
    int fd = -1;
    if (!reussir(Etape_ecriture::ouverture, [&] { return (fd = ::mkostemp(modele.data(), O_CLOEXEC)) >= 0; }))
        return echec(errno);
    const std::string provisoire = modele;

    struct stat ancien {};
    const mode_t droits = ::stat(cible.c_str(), &ancien) == 0 ? ancien.st_mode & 07777 : droits_nouveau_fichier();
    bool reussi = ::fchmod(fd, droits) == 0 && tout_ecrire(fd, octets) &&
                  reussir(Etape_ecriture::synchronisation, [&] { return ::fsync(fd) == 0; });
    int code = reussi ? 0 : errno;
    if (::close(fd) != 0 && reussi) {
        reussi = false;
        code = errno;
    }
    if (reussi && !reussir(Etape_ecriture::renommage, [&] { return ::rename(provisoire.c_str(), cible.c_str()) == 0; })) {
        reussi = false;
        code = errno;
    }
    if (!reussi) {
        ::unlink(provisoire.c_str());
        return echec(code);
    }
    synchroniser_dossier(dossier);
    return {};
}
