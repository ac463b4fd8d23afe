#pragma once
// Text is UTF-8 in memory and Windows-1252 on disk.
#include <string>
#include <string_view>
#include <vector>

// A character that Windows-1252 cannot hold becomes '?', as does broken UTF-8.
std::string utf8_vers_cp1252(std::string_view utf8);
std::string cp1252_vers_utf8(std::string_view octets);

// The first n Unicode characters of a UTF-8 string.
std::string premiers_caracteres(std::string_view utf8, std::size_t n);

// The characters of a UTF-8 text that Windows-1252 cannot hold, each once, in
// the order they first appear; broken UTF-8 counts as U+FFFD.
std::vector<std::string> caracteres_hors_cp1252(std::string_view utf8);
