#include "core/chart.h"

#include "core/chemistry.h"
#include "core/failure.h"
#include "core/numeric.h"

#include <cmath>
#include <vector>

namespace {

// Below this the one-decimal re-rounding after each step swallows the step and the running
// value never reaches the end.
constexpr long double MinChartStep = 0.05L;

// Columns (or rows) for one range: Ceil(quotient) + 2, at least 1. Returned as long double so
// absurd ranges can be refused before anything is converted or allocated.
long double AxisCount(const ChartRange &range, const char *stepField) {
    const long double quotient = CheckedDivide(range.end - range.start, range.step);
    if (!(range.step >= MinChartStep))
        throw Failure(QStringLiteral("%1 must be at least 0.05").arg(QLatin1String(stepField)));
    const long double count = std::ceil(quotient) + 2;
    return count < 1 ? 1 : count;
}

// The running values of one axis: start, then re-rounded to one decimal after each step, while
// they do not pass the end. The header and body loops walk the same sequence, so it is worked
// out once. It stops at the edge of the grid (the re-rounded value can advance by less than the
// step, so the loop may want more cells than the count allows) and where the re-rounding
// swallows the step (a tie rounding back, or a magnitude too large for a tenth to register).
std::vector<long double> AxisValues(const ChartRange &range, int cells) {
    std::vector<long double> values;
    values.reserve(static_cast<std::size_t>(cells));
    long double v = range.start;
    while (v <= range.end && static_cast<int>(values.size()) < cells) {
        values.push_back(v);
        const long double next = RoundDecimals(v + range.step, 1);
        if (!(next > v))
            break;
        v = next;
    }
    return values;
}

} // namespace

ChartTable::ChartTable(int columns, int rows)
    : m_columns(columns), m_rows(rows),
      m_cells(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows)) {}

ChartTable BuildChartTable(const ChartRange &pH, const ChartRange &kh,
                           const QString &decimalSeparator) {
    const long double columnCount = AxisCount(pH, "pH Step");
    const long double rowCount = AxisCount(kh, "KH Step");
    // NaN and infinity fail this test too.
    if (!(columnCount * rowCount <= static_cast<long double>(MaxChartCells)))
        throw Failure(QStringLiteral("The CO2 chart would have more than 1,000,000 cells; "
                                     "narrow the pH or KH range"));

    ChartTable table(static_cast<int>(columnCount), static_cast<int>(rowCount));
    const int columns = table.columns();
    const int rows = table.rows();
    table.setCell(0, 0, QStringLiteral("KH   PH"));

    const std::vector<long double> pHs = AxisValues(pH, columns - 1);
    const std::vector<long double> khs = AxisValues(kh, rows - 1);
    for (std::size_t c = 0; c < pHs.size(); ++c)
        table.setCell(static_cast<int>(c) + 1, 0,
                      FormatGeneral(RoundDecimals(pHs[c], 1), decimalSeparator));
    for (std::size_t r = 0; r < khs.size(); ++r)
        table.setCell(0, static_cast<int>(r) + 1,
                      FormatGeneral(RoundDecimals(khs[r], 1), decimalSeparator));
    // CO2Level's product with the power worked out once per column: the power is most of the
    // cost of a cell, and the result is the same to the last bit.
    std::vector<long double> powers(pHs.size());
    for (std::size_t c = 0; c < pHs.size(); ++c)
        powers[c] = std::pow(10.0L, 7.0L - pHs[c]);
    for (std::size_t r = 0; r < khs.size(); ++r) {
        const long double threeKh = 3.0L * khs[r];
        for (std::size_t c = 0; c < pHs.size(); ++c)
            table.setCell(static_cast<int>(c) + 1, static_cast<int>(r) + 1,
                          FormatGeneral(RoundDecimals(threeKh * powers[c], 1), decimalSeparator));
    }
    return table;
}

ChartCellLook ChartCellStyle(int column, int row, const QString &text, long double co2Min,
                             long double co2Max) {
    if (column == 0 || row == 0)
        return {ChartCellLook::ButtonFace, true};
    switch (CO2Band(ParseFloatOrZero(text), co2Min, co2Max)) {
    case CO2Band::High:
        return {ChartCellLook::High, false};
    case CO2Band::Good:
        return {ChartCellLook::Good, true};
    case CO2Band::Low:
        break;
    }
    return {ChartCellLook::Low, false};
}
