#include "dialogs/images.hpp"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QImageReader>

namespace {

struct Image_chargee {
    QPixmap pixmap;
    QImage masque;  // the same pixels, made at the first hit test on a circle
};

QString nom_indexe(const char* dossier, const char* nom, int index)
{
    return QStringLiteral(":/%1/%2_%3.png").arg(QLatin1String(dossier), QLatin1String(nom))
        .arg(index, 2, 10, QLatin1Char('0'));
}

// On a high-density screen the @2x variant is taken when it exists.
QPixmap charger(const QString& chemin)
{
    const qreal densite = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    if (densite > 1.0) {
        QString double_taille = chemin;
        double_taille.insert(double_taille.size() - 4, QLatin1String("@2x"));
        if (QFile::exists(double_taille)) {
            QPixmap pixmap(double_taille);
            pixmap.setDevicePixelRatio(2.0);
            return pixmap;
        }
    }
    return QPixmap(chemin);
}

std::uint32_t cle(Image_ref ref) { return (static_cast<std::uint32_t>(ref.sorte) << 16) | static_cast<std::uint16_t>(ref.index); }

Image_chargee& chargee(Image_ref ref)
{
    static QHash<std::uint32_t, Image_chargee> cache;
    auto it = cache.find(cle(ref));
    if (it == cache.end()) {
        Image_chargee nouvelle;
        const QString chemin = chemin_image(ref);
        if (!chemin.isEmpty()) nouvelle.pixmap = charger(chemin);
        it = cache.insert(cle(ref), nouvelle);
    }
    return *it;
}

}  // namespace

QString chemin_image(Image_ref ref)
{
    switch (ref.sorte) {
    case Sorte_image::aucune: return {};
    case Sorte_image::carte: return QStringLiteral(":/carte.png");
    case Sorte_image::rond: return QStringLiteral(":/rond.png");
    case Sorte_image::Rondjaune: return QStringLiteral(":/rondjaune.png");
    case Sorte_image::Rondrouge: return QStringLiteral(":/rondrouge.png");
    case Sorte_image::Rondnoir: return QStringLiteral(":/rondnoir.png");
    case Sorte_image::Rond_inv: return QStringLiteral(":/rond_inv.png");
    case Sorte_image::Rondcible: return QStringLiteral(":/rondcible.png");
    case Sorte_image::Interrogation: return QStringLiteral(":/interrogation.png");
    case Sorte_image::Ampoule_allumee: return QStringLiteral(":/ampoule_allumee.png");
    case Sorte_image::Ampoule_eteinte: return QStringLiteral(":/ampoule_eteinte.png");
    case Sorte_image::icone_gruge: return QStringLiteral(":/icone_gruge.png");
    case Sorte_image::pays: return nom_indexe("pays", "pays", ref.index);
    case Sorte_image::inv: return nom_indexe("inv", "inv", ref.index);
    case Sorte_image::miniature: return nom_indexe("miniatures", "miniature", ref.index);
    case Sorte_image::drapeau: return nom_indexe("drapeaux", "drapeau", ref.index);
    }
    return {};
}

const QPixmap& image(Image_ref ref) { return chargee(ref).pixmap; }

QPixmap image_patience() { return charger(QStringLiteral(":/patience.png")); }

bool opaque_en(Image_ref ref, QPoint point)
{
    Image_chargee& c = chargee(ref);
    if (c.pixmap.isNull()) return false;
    if (c.masque.isNull()) c.masque = c.pixmap.toImage();
    const qreal densite = c.masque.devicePixelRatio();
    const QPoint pixel(static_cast<int>(point.x() * densite), static_cast<int>(point.y() * densite));
    if (point.x() < 0 || point.y() < 0 || !c.masque.rect().contains(pixel)) return false;
    return qAlpha(c.masque.pixel(pixel)) >= 128;
}

void lire_tailles_drapeaux(Plateau& plateau)
{
    // Only the headers are read: decoding 45 flags here would slow the start.
    for (std::int16_t i = 1; i <= NB_PAYS; ++i) {
        const QSize taille = QImageReader(chemin_image({Sorte_image::drapeau, i})).size();
        plateau.drapeau[i].Width = taille.width();
        plateau.drapeau[i].Height = taille.height();
    }
}
