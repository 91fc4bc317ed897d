// The source of the completeness check's own tests (tests/translations/CMakeLists.txt): read by
// lupdate only, never built. One text holds a semicolon, as CMake lists are split at them.
#include <QCoreApplication>

QString SampleTexts() {
    return QCoreApplication::translate("Sample", "Kept text") +
           QCoreApplication::translate("Sample", "Fresh; text");
}
