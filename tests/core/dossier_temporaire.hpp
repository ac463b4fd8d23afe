#pragma once
// Runs a test inside a fresh empty working directory, as the game runs in its folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

class Dossier_temporaire {
public:
    Dossier_temporaire()
    {
        std::random_device alea;
        dossier_ = racine() / ("ostral-test-" + std::to_string(alea()) + std::to_string(alea()));
        std::filesystem::create_directories(dossier_);
        avant_ = std::filesystem::current_path();
        std::filesystem::current_path(dossier_);
    }
    ~Dossier_temporaire()
    {
        std::filesystem::current_path(avant_);
        std::error_code ignore;
        std::filesystem::remove_all(dossier_, ignore);
    }
    const std::filesystem::path& chemin() const { return dossier_; }

private:
    // A folder in memory where the system offers one: every file the game
    // writes is flushed to disk, which a test need not wait for.
    static std::filesystem::path racine()
    {
        std::error_code erreur;
        const std::filesystem::path memoire = "/dev/shm";
        if (std::getenv("TMPDIR") == nullptr && std::filesystem::is_directory(memoire, erreur) &&
            ::access(memoire.c_str(), W_OK) == 0)
            return memoire;
        return std::filesystem::temp_directory_path();
    }

    std::filesystem::path dossier_;
    std::filesystem::path avant_;
};
