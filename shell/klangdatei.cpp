#include "klangdatei.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fesko {

namespace {

// Closes the descriptor on every way out.
class Deskriptor {
public:
    explicit Deskriptor(int fd) : fd_(fd) {}
    ~Deskriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Deskriptor(const Deskriptor&) = delete;
    Deskriptor& operator=(const Deskriptor&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

} // namespace

std::optional<QByteArray> LeseKlangdatei(const QString& pfad, qint64 hoechstgroesse) {
    const QByteArray name = QFile::encodeName(pfad);
    // A first look by name keeps us from even opening a pipe or a device.
    std::error_code fehler;
    if (!std::filesystem::is_regular_file(std::filesystem::path(name.toStdString()), fehler))
        return std::nullopt;

    // Without O_NONBLOCK, opening a named pipe waits for a writer for good.
    const Deskriptor datei(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (datei.fd() < 0)
        return std::nullopt;
    struct stat info {};
    if (::fstat(datei.fd(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0 ||
        info.st_size > hoechstgroesse)
        return std::nullopt;

    // Read one byte more than the size said, to notice a file that grew.
    QByteArray daten(qsizetype(info.st_size) + 1, Qt::Uninitialized);
    qsizetype gelesen = 0;
    while (gelesen < daten.size()) {
        const ssize_t n =
            ::read(datei.fd(), daten.data() + gelesen, size_t(daten.size() - gelesen));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        gelesen += n;
    }
    if (gelesen > hoechstgroesse)
        return std::nullopt;
    daten.truncate(gelesen);
    return daten;
}

} // namespace fesko
