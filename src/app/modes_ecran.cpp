#include "app/modes_ecran.hpp"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

std::vector<Mode_ecran> modes_xrandr()
{
    std::vector<Mode_ecran> modes;
    Display* affichage = XOpenDisplay(nullptr);
    if (!affichage) return modes;
    int evenement = 0, erreur = 0;
    if (XRRQueryExtension(affichage, &evenement, &erreur)) {
        const Window racine = DefaultRootWindow(affichage);
        const int profondeur = DefaultDepth(affichage, DefaultScreen(affichage));
        // The current resources: asking the server to probe the outputs again
        // could hold the splash window for a noticeable time.
        if (XRRScreenResources* ressources = XRRGetScreenResourcesCurrent(affichage, racine)) {
            for (int k = 0; k < ressources->nmode; ++k) {
                const XRRModeInfo& mode = ressources->modes[k];
                modes.push_back({static_cast<std::int32_t>(mode.width), static_cast<std::int32_t>(mode.height),
                                 profondeur});
            }
            XRRFreeScreenResources(ressources);
        }
    }
    XCloseDisplay(affichage);
    return modes;
}
