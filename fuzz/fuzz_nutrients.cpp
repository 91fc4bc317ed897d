// The nutrient table is prepared by hand: whatever its lines hold, loading must not crash.
// The input goes through the whole loader once as a settings file and once line by line as
// entries, in a locale with "." and one with "," as decimal separator. Every entry is either
// offered or listed as a line that does not read, never both and never lost.

#include "data/nutrients.h"

#include "core/numeric.h"

#include <cstdint>
#include <cstdlib>

namespace {

// Fields of a line as TokenAt reaches them: each cut after a comma keeps 255 characters.
int FieldCount(QStringView line) {
    int count = 1;
    for (qsizetype at; (at = line.indexOf(QLatin1Char(','))) >= 0; ++count)
        line = line.mid(at + 1, 255);
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    static const QLocale dot = QLocale::c();
    static const QLocale german(QLocale::German, QLocale::Germany);

    const QStringList fromFile = ReadNutrientEntries(IniDocument::fromBytes(bytes));
    std::vector<NutrientLineProblem> fileProblems;
    const auto nutrients = ParseNutrients(fromFile, dot, &fileProblems);
    if (nutrients.size() + fileProblems.size() != static_cast<std::size_t>(fromFile.size()))
        std::abort();
    if (NutrientListTexts(nutrients).size() != static_cast<qsizetype>(nutrients.size()))
        std::abort();

    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    std::vector<NutrientLineProblem> lineProblems;
    const auto direct = ParseNutrients(lines, german, &lineProblems);
    if (direct.size() + lineProblems.size() != static_cast<std::size_t>(lines.size()))
        std::abort();

    // A line offered has TokenAt's six fields exactly; a line refused for its field count has
    // another count than six, and says how many.
    const QChar comma = QLatin1Char(',');
    auto same = [](long double a, long double b) { return a == b || (a != a && b != b); };
    for (qsizetype i = 0; i < lines.size() && i < 64; ++i) {
        std::vector<NutrientLineProblem> problems;
        const auto one = ParseNutrients(QStringList{lines[i]}, dot, &problems);
        const QString line = TokenAt(TokenAt(lines[i], QLatin1Char('='), 2), QLatin1Char('='), 2);
        const int fields = FieldCount(line);
        if (one.size() + problems.size() != 1)
            std::abort();
        if (!problems.empty()) {
            const NutrientLineProblem &p = problems.front();
            if (p.entry != lines[i] || p.fields != fields)
                std::abort();
            if ((p.reason == NutrientLineProblem::FieldCount) == (fields == NutrientFields))
                std::abort();
            continue;
        }
        if (fields != NutrientFields || one[0].Name != TokenAt(line, comma, 1) ||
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
