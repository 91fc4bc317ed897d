#pragma once

// JPEG decoding with libjpeg. The library's own error handler ends the process; ours turns
// every error, and every warning about damaged data, into a Failure so a bad picture can
// never take the program down.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace JpegImage {

// Decodes a whole JPEG file held in memory into an RGB image.
// Throws Failure with libjpeg's message when the data is not a sound JPEG.
QImage Decode(const QByteArray &data);

// Reads the file (a path or a ":/" resource) and decodes it. Throws Failure.
QImage Load(const QString &fileName);

} // namespace JpegImage
