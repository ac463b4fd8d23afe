#include "dialogs/polices.hpp"

#include <QStringList>

QFont police_du_jeu(int points, bool gras)
{
    QFont police;
    police.setFamilies(QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                   QStringLiteral("Arimo"), QStringLiteral("Helvetica")});
    police.setStyleHint(QFont::SansSerif);
    police.setPointSize(points);
    police.setBold(gras);
    return police;
}

QFont police_serif(qreal points)
{
    QFont police;
    police.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"),
                        QStringLiteral("Nimbus Roman"), QStringLiteral("TeX Gyre Termes"), QStringLiteral("FreeSerif"),
                        QStringLiteral("DejaVu Serif")});
    police.setStyleHint(QFont::Serif);
    police.setPointSizeF(points);
    return police;
}
