#include "data/fileio.h"

#include "core/failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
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

QString nativeFull(const QString &path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

[[noreturn]] void unableToWrite(const QString &path, const QString &reason) {
    throw Failure(FileFailureText(QStringLiteral("Unable to write to"), path, reason));
}

[[noreturn]] void unableToWrite(const QString &path, int osError) {
    unableToWrite(path, IoErrorMessage(osError));
}

QString notRegular(const QString &target) {
    return QStringLiteral("%1 is not a regular file").arg(nativeFull(target));
}

// The file a path finally names, following symbolic links (also dangling ones, whose target
// is then created). A loop gives ELOOP.
QString resolveLinks(const QString &path, int &osError) {
    QString current = QFileInfo(path).absoluteFilePath();
    for (int hops = 0; hops < 40; ++hops) {
        const QByteArray name = QFile::encodeName(current);
        char buffer[PATH_MAX];
        const ssize_t n = ::readlink(name.constData(), buffer, sizeof buffer);
        if (n < 0)
            return current; // not a link (or not there at all)
        const QString target = QFile::decodeName(QByteArray(buffer, n));
        current = QDir::cleanPath(QFileInfo(current).dir().absoluteFilePath(target));
    }
    osError = ELOOP;
    return {};
}

bool writeAll(int fd, const char *data, qsizetype size, off_t offset, bool positioned) {
    while (size > 0) {
        const ssize_t n = positioned ? ::pwrite(fd, data, static_cast<size_t>(size), offset)
                                     : ::write(fd, data, static_cast<size_t>(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        data += n;
        size -= n;
        offset += n;
    }
    return true;
}

bool readAll(int fd, QByteArray &into) {
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            return true;
        into.append(buffer, n);
    }
}

mode_t newFileMode() {
    // Read without a change: the program has one thread when it saves.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Rewrites an existing regular file where no new file can be made beside it. The space the
// new text needs is claimed first, so a full disk refuses before anything is overwritten; if
// a write still fails, the old text is put back.
void rewriteInPlace(const QString &path, const QString &target, const QByteArray &bytes) {
    const QByteArray name = QFile::encodeName(target);
    int fd = ::open(name.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        unableToWrite(path, errno);
    struct FdCloser {
        int &fd;
        ~FdCloser() {
            if (fd >= 0)
                ::close(fd);
        }
    } closer{fd};

    struct stat st {};
    if (::fstat(fd, &st) != 0)
        unableToWrite(path, errno);
    if (!S_ISREG(st.st_mode))
        unableToWrite(path, notRegular(target));

    QByteArray old;
    if (!readAll(fd, old))
        unableToWrite(path, errno);
    const off_t newSize = static_cast<off_t>(bytes.size());
    if (newSize > old.size()) {
        const int r = ::posix_fallocate(fd, static_cast<off_t>(old.size()),
                                        newSize - static_cast<off_t>(old.size()));
        // A file system that cannot reserve space still gets the checked writes below.
        if (r != 0 && r != EOPNOTSUPP && r != EINVAL) {
            ::ftruncate(fd, static_cast<off_t>(old.size()));
            unableToWrite(path, r);
        }
    }
    if (!writeAll(fd, bytes.constData(), bytes.size(), 0, true) || ::ftruncate(fd, newSize) != 0 ||
        ::fsync(fd) != 0) {
        const int error = errno;
        writeAll(fd, old.constData(), old.size(), 0, true);
        ::ftruncate(fd, static_cast<off_t>(old.size()));
        ::fsync(fd);
        unableToWrite(path, error);
    }
    const int done = ::close(fd);
    fd = -1;
    if (done != 0 && errno != EINTR)
        unableToWrite(path, errno);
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

QString FileFailureText(const QString &verb, const QString &path, const QString &reason) {
    return QStringLiteral("%1 %2: %3").arg(verb, nativeFull(path), reason);
}

QByteArray ReadWholeFile(const QString &path, bool *exists, const QString &verb) {
    if (exists)
        *exists = false;
    const QByteArray name = QFile::encodeName(path);
    // Non-blocking, so a pipe in the file's place cannot stall the program.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT)
            return {};
        throw Failure(FileFailureText(verb, path, IoErrorMessage(errno)));
    }
    if (exists)
        *exists = true;
    struct stat st {};
    QByteArray bytes;
    QString reason;
    if (::fstat(fd, &st) != 0)
        reason = IoErrorMessage(errno);
    else if (S_ISDIR(st.st_mode))
        reason = IoErrorMessage(EISDIR);
    else if (!S_ISREG(st.st_mode))
        reason = QStringLiteral("not a regular file");
    else if (!readAll(fd, bytes))
        reason = IoErrorMessage(errno);
    ::close(fd);
    if (!reason.isEmpty())
        throw Failure(FileFailureText(verb, path, reason));
    return bytes;
}

void WriteNewFile(const QString &path, const QByteArray &bytes) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        unableToWrite(path, errno);
    int error = 0;
    if (!writeAll(fd, bytes.constData(), bytes.size(), 0, false))
        error = errno;
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    if (error != 0) {
        ::unlink(name.constData());
        unableToWrite(path, error);
    }
}

void WriteFileSafely(const QString &path, const QByteArray &bytes) {
    int linkError = 0;
    const QString target = resolveLinks(path, linkError);
    if (target.isEmpty())
        unableToWrite(path, linkError);
    const QByteArray targetName = QFile::encodeName(target);

    struct stat st {};
    const bool exists = ::lstat(targetName.constData(), &st) == 0;
    if (!exists && errno != ENOENT)
        unableToWrite(path, errno);
    if (exists && S_ISDIR(st.st_mode))
        unableToWrite(path, EISDIR);
    if (exists && !S_ISREG(st.st_mode))
        unableToWrite(path, notRegular(target));

    const QFileInfo info(target);
    QByteArray temp =
        QFile::encodeName(info.dir().absoluteFilePath(QLatin1Char('.') + info.fileName())) +
        ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // A folder that takes no new file may still hold a file that can be written.
        if (exists && (error == EACCES || error == EPERM || error == EROFS)) {
            rewriteInPlace(path, target, bytes);
            return;
        }
        unableToWrite(path, error);
    }

    // The new file takes the old one's permissions (and owner, where that is allowed).
    if (exists) {
        ::fchmod(fd, st.st_mode & 07777);
        if (::fchown(fd, st.st_uid, st.st_gid) != 0) {
            // Only an administrator may give a file away; the user's own file keeps its owner.
        }
    } else {
        ::fchmod(fd, newFileMode());
    }

    const bool written = writeAll(fd, bytes.constData(), bytes.size(), 0, false);
    int error = errno;
    bool ok = written && ::fsync(fd) == 0;
    if (written && !ok)
        error = errno;
    if (::close(fd) != 0 && ok && errno != EINTR) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temp.constData(), targetName.constData()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temp.constData());
        unableToWrite(path, error);
    }
}
