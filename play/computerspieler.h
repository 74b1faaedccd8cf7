// The computer as a player: it searches on a worker thread, never on the
// window's, and answers through the window's event loop.
#pragma once

#include "play/spieler.h"

#include <QFutureWatcher>
#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <memory>

namespace fesko {

class Computerspieler : public QObject, public Spieler {
    Q_OBJECT
public:
    explicit Computerspieler(QObject* eltern = nullptr);
    ~Computerspieler() override;

    // Starts the search for the strength in `frage.e`; the colour arrives as
    // an event once it is found.
    void Frage(const Zugfrage& frage) override;
    // Stops a running search at once; its answer is dropped.
    void ZieheZurueck() override;
    Zustand Wartet() const override { return Zustand::ComputerDenkt; }
    bool MitZugton() const override { return false; }
    bool Markieren() const override { return true; }

    // How many steps of niceness the thinking thread stands below the
    // window's thread.
    static constexpr int Nachrang = 10;

private:
    void Fertig();

    // One thread, kept below the window's priority.
    QThreadPool denker_;
    QFutureWatcher<int> waechter_;
    std::shared_ptr<std::atomic<bool>> halt_;
    bool denkt_ = false;
};

} // namespace fesko
