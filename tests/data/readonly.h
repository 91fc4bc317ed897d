#pragma once

// Makes a file or folder read-only for the test's lifetime, also when the tests run as root,
// where permission bits alone do not stop a write: then the immutable attribute is used.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

class ReadOnly {
public:
    // `probe` is a path inside the folder (or the file itself) that a write must now fail on.
    ReadOnly(const QString &path, bool isDirectory, const QString &probe)
        : m_path(QFile::encodeName(path)), m_directory(isDirectory) {
        ::chmod(m_path.constData(), isDirectory ? 0555 : 0444);
        if (!writable(probe)) {
            m_ok = true;
            return;
        }
        // Root ignores the permission bits.
        if (setImmutable(true)) {
            m_immutable = true;
            m_ok = !writable(probe);
            if (!m_ok)
                m_reason = "the immutable attribute did not stop a write";
        } else {
            m_reason = "running with rights that ignore permission bits, and the file system "
                       "refuses the immutable attribute";
        }
    }
    ~ReadOnly() {
        if (m_immutable)
            setImmutable(false);
        ::chmod(m_path.constData(), m_directory ? 0755 : 0644);
    }
    bool ok() const { return m_ok; }
    const char *reason() const { return m_reason; }

private:
    // Tries what the code under test will try: create (or open for writing) the probe path.
    bool writable(const QString &probe) const {
        const QByteArray name = QFile::encodeName(probe);
        const bool existed = ::access(name.constData(), F_OK) == 0;
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (fd < 0)
            return false;
        ::close(fd);
        if (!existed)
            ::unlink(name.constData());
        return true;
    }
    bool setImmutable(bool on) const {
        const int fd = ::open(m_path.constData(), O_RDONLY | (m_directory ? O_DIRECTORY : 0));
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    QByteArray m_path;
    bool m_directory;
    bool m_ok = false;
    bool m_immutable = false;
    const char *m_reason = "";
};
