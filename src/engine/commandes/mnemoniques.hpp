#pragma once
// The letters that open a menu or choose a command with the keyboard (Alt+F
// opens "Fichier"), marked by "&" before them in the captions as menus take them.
#include <string>
#include <vector>

// The captions of one menu, each with a letter or digit of its own: the first
// free one that begins one of its words, otherwise any free one it holds. A
// caption that already has one keeps it; a caption whose letters are all taken
// gets none. Letters are told apart without case; only ASCII ones are chosen,
// since an accented letter is not a key of every keyboard.
std::vector<std::string> avec_mnemoniques(const std::vector<std::string>& libelles);

