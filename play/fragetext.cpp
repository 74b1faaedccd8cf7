#include "play/fragetext.h"

#include <QCoreApplication>

namespace fesko {

std::string VorzeitigFrage(const Spielzustand& s, const Einstellungen& e) {
    // The sentence is whole in each form, so that every language can word it
    // as it needs.
    const bool computer = e.Gegner == 0;
    QString text;
    if (s.AmZug == 2 && computer)
        text = QCoreApplication::translate(
            "Vorzeitig",
            "Der Computer steht  bereits als Sieger fest.\n\nTrotzdem weiterspielen ?");
    else if (s.AmZug != 2 && computer)
        text = QCoreApplication::translate(
            "Vorzeitig", "Du stehst  bereits als Sieger fest.\n\nTrotzdem weiterspielen ?");
    else
        text = QCoreApplication::translate(
                   "Vorzeitig", "%1 steht  bereits als Sieger fest.\n\nTrotzdem weiterspielen ?")
                   .arg(QString::fromStdString(s.AmZug == 2 ? e.Name1 : e.Name2));
    return text.toStdString();
}

} // namespace fesko
