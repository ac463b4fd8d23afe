#include "app/traduction.hpp"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

void installer_traduction_francaise(QApplication& application)
{
    // The game speaks French whatever the desktop's language.
    auto* traduction = new QTranslator(&application);
    if (traduction->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(traduction);
    else
        delete traduction;
}
