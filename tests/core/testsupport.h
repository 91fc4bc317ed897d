#pragma once

// Shared by the core tests: long double table columns and readable comparisons.

#include <QMetaType>
#include <QString>
#include <QTest>

#include <cmath>
#include <cstdio>

Q_DECLARE_METATYPE(long double)

inline QByteArray Describe(long double x) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.21Lg", x);
    return QByteArray(buf);
}

// Exact comparison, sign of zero included.
#define COMPARE_LD_EXACT(actual, expected)                                                         \
    do {                                                                                           \
        const long double a_ = (actual);                                                           \
        const long double e_ = (expected);                                                         \
        QVERIFY2(a_ == e_ && std::signbit(a_) == std::signbit(e_),                                 \
                 ("got " + Describe(a_) + ", expected " + Describe(e_)).constData());              \
    } while (false)

#define COMPARE_LD_NEAR(actual, expected, tolerance)                                               \
    do {                                                                                           \
        const long double a_ = (actual);                                                           \
        const long double e_ = (expected);                                                         \
        QVERIFY2(std::fabs(a_ - e_) <= (tolerance),                                                \
                 ("got " + Describe(a_) + ", expected " + Describe(e_)).constData());              \
    } while (false)
