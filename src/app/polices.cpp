#include "app/polices.hpp"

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
