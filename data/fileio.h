#pragma once

// File operations of the data layer that must never lose the user's data, and the one table
// that turns operating-system errors into the texts the user sees.

#include <QByteArray>
#include <QString>

// The I/O failure text for an operating-system error number: "File access denied" etc.
QString IoErrorMessage(int osError);

// "<verb> <full native path>: <reason>", the one shape of every file failure the user sees.
QString FileFailureText(const QString &verb, const QString &path, const QString &reason);

// Reads a whole regular file. A missing file is not an error: `exists` is false and the
// result empty. Anything else that stops the read (a folder or device in its place, no
// permission) throws Failure("<verb> <path>: <reason>"): "Cannot read", or what the read is
// the first step of ("Unable to write to" for a file read to be saved over).
QByteArray ReadWholeFile(const QString &path, bool *exists = nullptr,
                         const QString &verb = QStringLiteral("Cannot read"));

// Creates the file `path` holding `bytes`; a file already there is never opened. A file that
// cannot be completed is removed, so that the next attempt starts afresh. A failure throws
// Failure("Unable to write to <path>: <reason>").
void WriteNewFile(const QString &path, const QByteArray &bytes);

// Replaces the contents of the file at `path` with `bytes`, never leaving it half-written.
// Symbolic links are followed to the file they name, which is created when it is missing.
// The new text goes to a temporary file beside the old one, which is then renamed over it;
// where the folder cannot hold a new file, the file is rewritten in place, its space
// claimed before the first byte is overwritten. Every write, sync and close is checked.
// A failure throws Failure("Unable to write to <path>: <reason>") and leaves the old file
// byte for byte as it was. A path that names something other than a regular file (a device,
// a folder, a pipe) is refused and left alone.
void WriteFileSafely(const QString &path, const QByteArray &bytes);
