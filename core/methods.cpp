#include "core/methods.h"

namespace {

constexpr std::optional<IonRange> Range(long double low, long double high) {
    return IonRange{low, high};
}

} // namespace

std::vector<DosingMethod> DefaultDosingMethods() {
    // ppm each dose adds of NO3, PO4, K, Mg and Fe, and the good level in the tank (low-high)
    // of NO3, PO4, K, Ca, Mg, Fe and Mn, as the method authors give them.
    // Estimative index: three doses a week before a 50 % weekly water change (T. Barr, "The
    // Estimative Index of Dosing, or No Need for Test Kits", barrreport.com;
    // aquatic-plants.org/articles/est_index).
    // PPS-Pro: one small dose every day, sized to uptake (Edward, Perpetual Preservation
    // System, sites.google.com/site/aquaticplantfertilizer).
    const QString eiPage =
        QStringLiteral("http://www.barrreport.com/showthread.php/"
                       "62-The-Estimative-Index-of-Dosing-or-No-Need-for-Test-Kits");
    const QString ppsPage = QStringLiteral("https://sites.google.com/site/aquaticplantfertilizer/");
    DosingMethod ei{QStringLiteral("ei"),
                    QStringLiteral("Estimative Index"),
                    3,
                    {7.5L, 1.3L, 7.5L, 5.0L, 0.5L},
                    eiPage,
                    {Range(5, 30), Range(1, 3), Range(10, 30), Range(15, 30), Range(5, 10),
                     Range(0.1L, 1), Range(0.1L, 0.5L)},
                    QStringLiteral("Tom Barr, \"The Estimative Index of Dosing, or No Need for "
                                   "Test Kits\", ") +
                        eiPage};
    DosingMethod pps{QStringLiteral("pps-pro"),
                     QStringLiteral("PPS-Pro"),
                     7,
                     {1.0L, 0.1L, 1.33L, 0.1L, 0.1L},
                     ppsPage,
                     {Range(5, 10), Range(0.1L, 1), Range(1, 20), Range(20, 30), Range(2, 5),
                      Range(0.01L, 0.1L), Range(0.01L, 0.1L)},
                     QStringLiteral("Edward, \"Perpetual Preservation System\", ") + ppsPage};
    return {ei, pps};
}

std::optional<IonRange> RangeOf(const DosingMethod &method, Nutrient nutrient) {
    for (std::size_t i = 0; i < RangeNutrients.size(); ++i)
        if (RangeNutrients[i] == nutrient)
            return method.ranges[i];
    return std::nullopt;
}

IonRanges IonRangesOf(const DosingMethod &method) {
    IonRanges ranges;
    ranges[WaterIon::Ca] = RangeOf(method, Nutrient::Ca);
    ranges[WaterIon::Mg] = RangeOf(method, Nutrient::Mg);
    ranges[WaterIon::K] = RangeOf(method, Nutrient::K);
    ranges[WaterIon::Na] = RangeOf(method, Nutrient::Na);
    ranges[WaterIon::SO4] = RangeOf(method, Nutrient::SO4);
    ranges[WaterIon::Cl] = RangeOf(method, Nutrient::Cl);
    return ranges;
}

std::optional<long double> DifferencePercent(long double recipe, long double method) {
    if (method == 0)
        return std::nullopt;
    return (recipe - method) / method * 100;
}

std::vector<MethodComparison> CompareWithMethod(const RecipeResult &result, int dosesPerWeek,
                                                const DosingMethod &method) {
    std::vector<MethodComparison> rows;
    for (std::size_t i = 0; i < MethodNutrients.size(); ++i) {
        MethodComparison c;
        c.nutrient = MethodNutrients[i];
        c.recipePerDose = result.perDose[std::size_t(c.nutrient)];
        c.methodPerDose = method.perDose[i];
        c.recipePerWeek = c.recipePerDose * dosesPerWeek;
        c.methodPerWeek = c.methodPerDose * method.dosesPerWeek;
        c.perDoseDifference = DifferencePercent(c.recipePerDose, c.methodPerDose);
        c.perWeekDifference = DifferencePercent(c.recipePerWeek, c.methodPerWeek);
        rows.push_back(c);
    }
    return rows;
}
