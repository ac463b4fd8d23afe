#pragma once
// Runs a test inside a fresh empty working directory, as the game runs in its folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

class Dossier_temporaire {
public:
    Dossier_temporaire()
    {
        std::random_device alea;
        dossier_ = std::filesystem::temp_directory_path() /
                   ("ostral-test-" + std::to_string(alea()) + std::to_string(alea()));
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
    std::filesystem::path dossier_;
    std::filesystem::path avant_;
};
