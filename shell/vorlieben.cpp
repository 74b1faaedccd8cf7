#include "shell/vorlieben.h"

#include "rules/suche.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>

namespace fesko {

namespace {

// The layout of the file this version writes.
constexpr int Version = 1;

void Melde(const QString& zeile) {
    std::fprintf(stderr, "fesko: %s\n", zeile.toLocal8Bit().constData());
}

} // namespace

Vorlieben::Vorlieben(QString datei) : datei_(std::move(datei)) {
    if (!datei_.isEmpty())
        Lies();
}

QString Vorlieben::StandardDatei() {
    // Qt's native format on Linux is this INI file, ~/.config/<org>/<app>.conf.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope,
                     QCoreApplication::organizationName(), QCoreApplication::applicationName())
        .fileName();
}

void Vorlieben::Lies() {
    // A missing or empty file holds nothing: the fixed start.
    if (!QFile::exists(datei_) || QFileInfo(datei_).size() == 0)
        return;
    const auto verwerfen = [this](const QString& warum) {
        gesperrt_ = true;
        Melde(QCoreApplication::translate(
                  "Vorlieben", "Einstellungen %1 nicht verwendet (%2); sie bleiben unverändert.")
                  .arg(datei_, warum));
    };
    QFile probe(datei_);
    if (!probe.open(QIODevice::ReadOnly))
        return verwerfen(probe.errorString());
    probe.close();
    QSettings s(datei_, QSettings::IniFormat);
    if (s.status() != QSettings::NoError)
        return verwerfen(QCoreApplication::translate("Vorlieben", "beschädigt"));
    bool ok = false;
    const int version = s.value(QStringLiteral("Version")).toInt(&ok);
    if (ok && version > Version)
        return verwerfen(QCoreApplication::translate("Vorlieben", "von einer neueren Version"));
    if (!ok || version < 1)
        return verwerfen(QCoreApplication::translate("Vorlieben", "beschädigt"));
    // Each value as this version writes it; anything else is damage, and
    // then nothing of the file is used.
    std::optional<bool> hilfen;
    std::optional<Spielstaerke> staerke;
    if (s.contains(QStringLiteral("Spielhilfen"))) {
        const QString h = s.value(QStringLiteral("Spielhilfen")).toString();
        if (h != QLatin1String("true") && h != QLatin1String("false"))
            return verwerfen(QCoreApplication::translate("Vorlieben", "beschädigt"));
        hilfen = h == QLatin1String("true");
    }
    if (s.contains(QStringLiteral("Computerstaerke"))) {
        // A number no strength has (damage, or a newer version's strength)
        // is refused like any other damage, never taken for another strength.
        staerke = StaerkeAusNummer(s.value(QStringLiteral("Computerstaerke")).toInt(&ok));
        if (!ok || !staerke)
            return verwerfen(QCoreApplication::translate("Vorlieben", "beschädigt"));
    }
    hilfen_ = hilfen;
    staerke_ = staerke;
}

void Vorlieben::SetzeHilfen(bool an) {
    hilfen_ = an;
    Schreibe("Spielhilfen", an);
}

void Vorlieben::SetzeStaerke(Spielstaerke staerke) {
    staerke_ = staerke;
    Schreibe("Computerstaerke", Nummer(staerke));
}

void Vorlieben::Schreibe(const char* schluessel, const QVariant& wert) {
    if (datei_.isEmpty() || gesperrt_)
        return;
    QSettings s(datei_, QSettings::IniFormat);
    s.setValue(QStringLiteral("Version"), Version);
    s.setValue(QLatin1String(schluessel), wert);
    s.sync();
    if (s.status() != QSettings::NoError && !fehlerGemeldet_) {
        // Once a run: the choice holds for this run all the same.
        fehlerGemeldet_ = true;
        Melde(QCoreApplication::translate("Vorlieben", "Einstellungen %1 nicht geschrieben.")
                  .arg(datei_));
    }
}

} // namespace fesko
