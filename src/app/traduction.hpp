#pragma once
// Qt's own French texts, so that standard buttons read "Oui", "Non", "Annuler".
class QApplication;

void installer_traduction_francaise(QApplication& application);
