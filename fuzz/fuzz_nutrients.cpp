// The nutrient table is prepared by hand: whatever its lines hold, loading must not crash.
// The input goes through the whole loader once as a settings file and once line by line as
// entries, in a locale with "." and one with "," as decimal separator.

#include "data/nutrients.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    static const QLocale dot = QLocale::c();
    static const QLocale comma(QLocale::German, QLocale::Germany);

    const QStringList fromFile = ReadNutrientEntries(IniDocument::fromBytes(bytes));
    const auto nutrients = ParseNutrients(fromFile, dot);
    if (nutrients.size() != static_cast<std::size_t>(fromFile.size()))
        std::abort();
    if (NutrientListTexts(nutrients).size() != fromFile.size())
        std::abort();

    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    const auto direct = ParseNutrients(lines, comma);
    if (direct.size() != static_cast<std::size_t>(lines.size()))
        std::abort();
    return 0;
}
