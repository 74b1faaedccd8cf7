// Opening the duel's port in the home router, so that a guest outside the
// host's own network can join: the router is asked by UPnP IGD (miniupnpc)
// and, where no UPnP router answers, by NAT-PMP (libnatpmp). Everything that
// talks to the router runs on a thread of its own, since finding the router
// takes a moment that the window must not wait for.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QThread>

namespace fesko {

class Routerarbeit;

// Where the router is looked for.
struct Routersuche {
    enum class Art {
        Netz, // UPnP by multicast on the local network, NAT-PMP at the default gateway
        Ziel, // UPnP at the description `beschreibung`, NAT-PMP at `gateway`
        Aus,  // the router is not asked at all
    };
    Art art = Art::Netz;
    QString beschreibung;
    QHostAddress gateway;
    // How long each way waits for the router's answer, in milliseconds.
    int wartezeit = 2000;
    // The lease the router is asked for, in seconds; renewed at half of it
    // while the mapping stands. A mapping left by a crashed game lapses after
    // at most this long, and twenty minutes is long enough that one missed
    // renewal on a busy router does not close the port under a running duel.
    int mietzeit = 1200;
};

// One port opened in the router while an offer or a duel stands. The mapping
// is removed by `Schliesse` and at the latest when this object goes, which
// waits for the router's answer (a few milliseconds on a home network; up to
// a second if the router is still being looked for).
class Portfreigabe : public QObject {
    Q_OBJECT
public:
    enum class Stand { Ruhe, Sucht, Offen, KeinRouter };

    // Where every later `Oeffne` looks for the router (the whole program's
    // setting; the tests turn the search off or point it at loopback).
    static void SetzeSuche(const Routersuche& suche);
    static Routersuche Suche();

    explicit Portfreigabe(QObject* eltern = nullptr);
    ~Portfreigabe() override;

    // Asks the router to forward TCP port `port` to this computer; answers
    // with `Geoeffnet` or `KeinRouter`. Nothing happens while the search is off.
    void Oeffne(quint16 port);
    // Removes the mapping; `Geschlossen` follows once the router has been told.
    void Schliesse();

    Stand Zustand() const { return stand_; }
    // The router's outer address and port (null and 0 until opened).
    QHostAddress AussenAdresse() const { return adresse_; }
    quint16 AussenPort() const { return aussenPort_; }
    // "UPnP IGD" or "NAT-PMP", the way the router was asked.
    QString Weg() const { return weg_; }

signals:
    // The router forwards `port` of its outer `adresse` to this computer.
    void Geoeffnet(const QHostAddress& adresse, quint16 port);
    // No router opened the port; `grund` says what each way answered.
    void KeinRouter(const QString& grund);
    void Geschlossen();

private:
    void Ergebnis(const QString& adresse, quint16 port, const QString& weg, const QString& grund);

    QThread faden_;
    Routerarbeit* arbeit_; // lives on `faden_`
    Stand stand_ = Stand::Ruhe;
    int auftrag_ = 0; // the number of the last question: an older answer is stale
    QHostAddress adresse_;
    quint16 aussenPort_ = 0;
    QString weg_;
};

} // namespace fesko
