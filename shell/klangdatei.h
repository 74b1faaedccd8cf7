// Reading a tune or an effect file into memory without ever waiting on it.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace fesko {

// Our tunes and effects are a few kilobytes; anything larger than this is not
// one of them, and reading it would hold up the window for nothing.
inline constexpr qint64 KlangdateiHoechstgroesse = 4 * 1024 * 1024;

// The whole content of the file at `pfad` when it is a regular file of at
// most `hoechstgroesse` bytes; otherwise nothing. A named pipe, a device or a
// folder is never waited on: the file is opened without blocking and checked
// again on the open handle, so a swap between the check and the open is
// caught as well.
std::optional<QByteArray> LeseKlangdatei(const QString& pfad,
                                         qint64 hoechstgroesse = KlangdateiHoechstgroesse);

} // namespace fesko
