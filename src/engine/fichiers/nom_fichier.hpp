#pragma once
// The name a player types in a file window, and the path it gives in the
// folder shown by the window's lists.
#include <optional>
#include <string>

class Port;

// The folder, the separator unless the folder already ends with one, the name.
std::string joindre_chemin(const std::string& dossier, const std::string& nom);

// The save windows' checks on the name box: the name is cut at its first dot
// and shown back with `extension`; it must not be blank, must be a plain name
// (never a path), and must not exist yet in `dossier`. Gives the path to
// create, or nothing when a message was shown and the window stays open.
std::optional<std::string> chemin_a_creer(Port& port, std::string& boite_nom, const std::string& dossier,
                                          const std::string& extension, const std::string& texte_existe);
