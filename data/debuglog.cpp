#include "data/debuglog.h"

#include "core/failure.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The operating system's error numbers mapped to the I/O error codes whose texts the user sees.
// One table, so every file operation of this layer reports the same way:
//
//   errno                              code  text
//   ENOENT                               2   "File not found"
//   ENOTDIR, ENAMETOOLONG, EINVAL, ELOOP 3   "Invalid filename"
//   EMFILE, ENFILE                       4   "Too many open files"
//   EACCES, EPERM, EROFS, ETXTBSY,       5   "File access denied"
//   EISDIR (a folder where the file should be, as the system reports it)
//   ENOSPC, EDQUOT, EFBIG              101   "Disk full"
//   anything else                    errno   "I/O error <errno>"
struct ErrorCode {
    int osError;
    int code;
};
constexpr ErrorCode ErrorCodes[] = {
    {ENOENT, 2},  {ENOTDIR, 3}, {ENAMETOOLONG, 3}, {EINVAL, 3},   {ELOOP, 3},
    {EMFILE, 4},  {ENFILE, 4},  {EACCES, 5},       {EPERM, 5},    {EROFS, 5},
    {ETXTBSY, 5}, {EISDIR, 5},  {ENOSPC, 101},     {EDQUOT, 101}, {EFBIG, 101},
};

// 0 for an error number the table does not name.
int ioCode(int osError) {
    for (const ErrorCode &e : ErrorCodes) {
        if (e.osError == osError)
            return e.code;
    }
    return 0;
}

[[noreturn]] void fail(int osError) {
    throw Failure(IoErrorMessage(osError));
}

} // namespace

QString IoErrorMessage(int osError) {
    switch (ioCode(osError)) {
    case 2:
        return QStringLiteral("File not found");
    case 3:
        return QStringLiteral("Invalid filename");
    case 4:
        return QStringLiteral("Too many open files");
    case 5:
        return QStringLiteral("File access denied");
    case 101:
        return QStringLiteral("Disk full");
    default:
        return QStringLiteral("I/O error %1").arg(osError);
    }
}

DebugLog::DebugLog(const QString &directory)
    : m_path(QDir(directory).filePath(QStringLiteral("DEBUG.LOG"))),
      m_clock([] { return QDateTime::currentDateTime(); }) {}

QString DebugLog::timestamp(const QDateTime &when, const QLocale &locale) {
    QString text = locale.toString(when.date(), QLocale::ShortFormat);
    if (when.time().msecsSinceStartOfDay() != 0)
        text += QLatin1Char(' ') + locale.toString(when.time(), QLocale::LongFormat);
    return text;
}

void DebugLog::start() {
    writeLine(QStringLiteral("Start up"), true);
}

void DebugLog::write(const QString &message) {
    writeLine(message, false);
}

// Opened, written and closed on every call, so the log on disk is complete up to the last
// line even if the program stops right after. Appending needs the file that start() made.
void DebugLog::writeLine(const QString &message, bool truncate) {
    const QByteArray line =
        (timestamp(m_clock()) + QLatin1Char(':') + message).toLocal8Bit() + "\r\n";
    const QByteArray name = QFile::encodeName(m_path);
    const int flags = O_WRONLY | O_CLOEXEC | (truncate ? O_CREAT | O_TRUNC : O_APPEND);
    int fd;
    do {
        fd = ::open(name.constData(), flags, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        fail(errno);

    const char *data = line.constData();
    qsizetype left = line.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            ::close(fd);
            fail(error);
        }
        data += n;
        left -= n;
    }
    if (::close(fd) != 0 && errno != EINTR)
        fail(errno);
}
