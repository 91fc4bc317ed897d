#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// A failure that ends the current handler. Carries the exact text the user is shown.
class Failure : public std::exception {
public:
    explicit Failure(QString message);
    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// Division that fails the way the calculators report it: x/0 gives
// "Floating point division by zero", 0/0 (or NaN/0) "Invalid floating point operation".
long double CheckedDivide(long double numerator, long double denominator);
