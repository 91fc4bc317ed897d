#pragma once

// The small pieces of platform behaviour the window needs, each behind one replaceable
// function so tests can observe them: the failure report, the beep and the colour chooser.
// Also the guard every handler entered from Qt runs inside.

#include <QColor>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

class QIcon;
class QWidget;

namespace Platform {

// Shows a failure: modal error box, caption the application title, OK button.
using FailureReporter = std::function<void(const QString &message)>;
// Empty restores the message box; returns the reporter it replaces.
FailureReporter SetFailureReporter(FailureReporter reporter);
void ReportFailure(const QString &message); // the message as shown (period rule applied)

using Beeper = std::function<void()>;
void SetBeeper(Beeper beeper); // empty restores QApplication::beep
void Beep();

// Runs the colour dialog starting on `initial`; nullopt when the user cancels.
using ColorChooser = std::function<std::optional<QColor>(QWidget *parent, const QColor &initial)>;
void SetColorChooser(ColorChooser chooser); // empty restores the real dialog
std::optional<QColor> ChooseColor(QWidget *parent, const QColor &initial);

// The message as the user sees it: a period appended when its last character has a higher
// code than ".".
QString WithPeriod(const QString &message);

// Runs a handler entered from Qt (slot, event). A Failure or any other exception ends it and is
// reported once; nothing escapes into Qt.
void Guarded(const std::function<void()> &handler);

// Colour values are 0x00BBGGRR wherever they are stored or compared.
QColor ToQColor(quint32 colorValue);
quint32 FromQColor(const QColor &color);

// The application icon, built into the program so that a build tree shows it too: the PNG
// sizes of the installed icon (an SVG renderer is not needed).
QIcon AppIcon();

// The window's own light palette: the button face, white fields and black text its fixed
// colours (navy and blue texts, red notes, links) were chosen against. Set on the window so a
// dark desktop theme does not put those colours on a dark background. The highlight is navy,
// so a link drawn in it and white selected text both stay readable.
QPalette LightPalette();

// WCAG 2 contrast ratio of two opaque colours, from 1 to 21.
double ContrastRatio(const QColor &a, const QColor &b);

// The colour to write on `background`: `preferred` when it keeps 4.5:1 against it, otherwise
// black or white, whichever stands out more (one of them always reaches 4.5:1).
QColor ReadableTextOn(const QColor &background, const QColor &preferred);

// Where a window whose frame is `frame` first appears on a screen whose free area is
// `available` (both in the same device-independent pixels): at `preferred` when the frame fits
// there wholly; otherwise moved the least that makes it fit; centred along a direction in which
// it cannot fit at all. Returns the frame's top-left corner.
QPoint FirstPlacement(const QSize &frame, const QRect &available, const QPoint &preferred);

// Maps the classic font families to installed ones of the same metrics (Liberation) or the
// closest sans-serif. Called once by the entry and by the tests before a window is built.
void InstallFontSubstitutions();
// The installed family that stands in for `family` (itself when none does). Asking for it
// directly spares the font matcher a fallback search for a family the machine lacks.
QString InstalledFamily(const QString &family);

} // namespace Platform
