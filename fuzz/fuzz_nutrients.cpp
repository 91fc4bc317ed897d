// The nutrient table is prepared by hand: whatever its lines hold, loading must not crash.
// The input goes through the whole loader once as a settings file and once line by line as
// entries, in a locale with "." and one with "," as decimal separator.

#include "data/nutrients.h"

#include "core/numeric.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    static const QLocale dot = QLocale::c();
    static const QLocale german(QLocale::German, QLocale::Germany);

    const QStringList fromFile = ReadNutrientEntries(IniDocument::fromBytes(bytes));
    const auto nutrients = ParseNutrients(fromFile, dot);
    if (nutrients.size() != static_cast<std::size_t>(fromFile.size()))
        std::abort();
    if (NutrientListTexts(nutrients).size() != fromFile.size())
        std::abort();

    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    const auto direct = ParseNutrients(lines, german);
    if (direct.size() != static_cast<std::size_t>(lines.size()))
        std::abort();

    // The loader reaches the six fields in one pass; they must be TokenAt's fields exactly.
    const QChar comma = QLatin1Char(',');
    auto same = [](long double a, long double b) { return a == b || (a != a && b != b); };
    for (qsizetype i = 0; i < lines.size() && i < 64; ++i) {
        const auto one = ParseNutrients(QStringList{lines[i]}, dot);
        const QString line = TokenAt(TokenAt(lines[i], QLatin1Char('='), 2), QLatin1Char('='), 2);
        if (one.size() != 1 || one[0].Name != TokenAt(line, comma, 1) ||
            one[0].Compound != TokenAt(line, comma, 2) ||
            one[0].Target != TokenAt(line, comma, 3) ||
            !same(one[0].Percent,
                  ParseFloatOrZero(DotToLocal(TokenAt(line, comma, 4), dot), dot)) ||
            !same(one[0].GramsPerTsp,
                  ParseFloatOrZero(DotToLocal(TokenAt(line, comma, 5), dot), dot)) ||
            one[0].Solubility != ParseIntOrZero(DotToLocal(TokenAt(line, comma, 6), dot), dot))
            std::abort();
    }
    return 0;
}
