#include "app/port_qt.hpp"

#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QFile>
#include <QMessageBox>
#include <QScreen>
#include <QStorageInfo>

#include <chrono>

#include "app/fenetre_aide.hpp"
#include "app/modes_ecran.hpp"
#include "dialogs/images.hpp"
#include "dialogs/dialogues.hpp"
#include "dialogs/fenetre_fixe.hpp"

namespace {

QMessageBox::Icon icone_qt(Icone icone)
{
    switch (icone) {
    case Icone::information: return QMessageBox::Information;
    case Icone::exclamation: return QMessageBox::Warning;
    case Icone::question: return QMessageBox::Question;
    case Icone::arret: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

Port_qt::Port_qt() = default;

Port_qt::~Port_qt() { delete aide_; }

void Port_qt::attacher(QWidget* fenetre_principale, std::function<void()> afficher)
{
    fenetre_ = fenetre_principale;
    afficher_ = std::move(afficher);
}

void Port_qt::avant_fenetre_modale()
{
    if (afficher_) afficher_();
}

void Port_qt::differer_messages() { differes_.emplace(); }

void Port_qt::montrer_messages_differes()
{
    if (!differes_) return;
    const std::vector<Message_differe> messages = std::move(*differes_);
    differes_.reset();
    for (const Message_differe& m : messages) message(m.texte, m.titre, m.icone, Boutons::ok);
}

Reponse Port_qt::message(const std::string& texte, const std::string& titre, Icone icone, Boutons boutons)
{
    if (differes_ && boutons == Boutons::ok) {
        differes_->push_back({texte, titre, icone});
        return Reponse::ok;
    }
    avant_fenetre_modale();
    QMessageBox boite(icone_qt(icone), QString::fromStdString(titre), QString::fromStdString(texte),
                      boutons == Boutons::ok ? QMessageBox::Ok : QMessageBox::Yes | QMessageBox::No, fenetre_,
                      fenetre_fixe);
    boite.setTextFormat(Qt::PlainText);
    if (boutons != Boutons::ok)
        boite.setDefaultButton(boutons == Boutons::oui_non ? QMessageBox::Yes : QMessageBox::No);
    const int bouton = boite.exec();
    if (boutons == Boutons::ok) return Reponse::ok;
    return bouton == QMessageBox::Yes ? Reponse::oui : Reponse::non;
}

void Port_qt::jouer_son(const std::string& chemin) { sons_.jouer(chemin); }

void Port_qt::ouvrir_aide(const std::string& fichier, int sujet)
{
    // A window of its own beside the game, which closing the game also closes,
    // in front of the modal window that asked, if any.
    if (!aide_) aide_ = new Fenetre_aide(fenetre_);
    aide_->ouvrir(QString::fromStdString(fichier), sujet, QApplication::activeModalWidget());
}

void Port_qt::pointeur_occupe(bool occupe)
{
    if (occupe)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void Port_qt::fermer_programme()
{
    if (fenetre_) fenetre_->close();
}

Metriques_ecran Port_qt::metriques_ecran()
{
    const QScreen* ecran = QGuiApplication::primaryScreen();
    if (!ecran) return {};
    const QSize taille = ecran->size();
    return {taille.width(), taille.height(), ecran->depth()};
}

Zone_ecran Port_qt::zone_libre()
{
    const QScreen* ecran = fenetre_ ? fenetre_->screen() : QGuiApplication::primaryScreen();
    if (!ecran) return {};
    const QRect zone = ecran->availableGeometry();
    return {zone.x(), zone.y(), zone.width(), zone.height()};
}

std::vector<Mode_ecran> Port_qt::modes_affichage()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return {};
    std::vector<Mode_ecran> modes = modes_xrandr();
    // XRandR counts physical pixels; the screen metrics are device-independent.
    const QScreen* ecran = QGuiApplication::primaryScreen();
    const qreal densite = ecran ? ecran->devicePixelRatio() : 1.0;
    if (densite != 1.0) {
        for (Mode_ecran& mode : modes) {
            mode.largeur = static_cast<std::int32_t>(mode.largeur / densite);
            mode.hauteur = static_cast<std::int32_t>(mode.hauteur / densite);
        }
    }
    return modes;
}

std::vector<std::string> Port_qt::lecteurs()
{
    std::vector<std::string> volumes;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady()) volumes.push_back(volume.rootPath().toStdString());
    return volumes;
}

std::optional<std::string> Port_qt::ressource(const std::string& nom)
{
    QFile fichier(QStringLiteral(":/") + QString::fromStdString(nom));
    if (!fichier.open(QIODevice::ReadOnly)) return std::nullopt;
    return fichier.readAll().toStdString();
}

void Port_qt::images_de_carte(const Carte& carte, Plateau& plateau)
{
    choisir_images(carte);
    lire_tailles_drapeaux(plateau);
}

std::uint64_t Port_qt::horloge()
{
    const auto depuis_1970 = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(depuis_1970).count());
}

std::int32_t Port_qt::decalage_horaire(std::uint64_t instant)
{
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(instant / 1'000'000)).offsetFromUtc();
}

void Port_qt::semer_hasard(std::uint64_t graine)
{
    std::seed_seq graines{static_cast<std::uint32_t>(graine), static_cast<std::uint32_t>(graine >> 32)};
    generateur_.seed(graines);
}

double Port_qt::hasard()
{
    // 53 random bits over 2^53: always below 1, which a uniform_real_distribution
    // does not promise after rounding.
    const std::uint64_t haut = generateur_() >> 5;
    const std::uint64_t bas = generateur_() >> 6;
    return static_cast<double>((haut << 26) | bas) / 9007199254740992.0;
}

void Port_qt::nouvelle_partie(Modele_nouvelle_partie& modele)
{
    avant_fenetre_modale();
    executer_nouvelle_partie(fenetre_, modele);
}

void Port_qt::affichage_scores(Modele_scores& modele)
{
    avant_fenetre_modale();
    executer_affichage_scores(fenetre_, modele);
}

void Port_qt::partie_en_cours(Modele_partie_en_cours& modele)
{
    avant_fenetre_modale();
    executer_partie_en_cours(fenetre_, modele);
}

void Port_qt::parametrage(Modele_parametrage& modele)
{
    avant_fenetre_modale();
    executer_parametrage(fenetre_, modele);
}

void Port_qt::fiche(Modele_fiche& modele)
{
    avant_fenetre_modale();
    executer_fiche(fenetre_, modele);
}

void Port_qt::editeur_fiche(Modele_editeur_fiche& modele)
{
    avant_fenetre_modale();
    executer_editeur_fiche(fenetre_, modele);
}

void Port_qt::progres_joueurs(Modele_progres& modele)
{
    avant_fenetre_modale();
    executer_progres_joueurs(fenetre_, modele);
}
