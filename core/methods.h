#pragma once

// Dosing methods as data: what a method's author has each dose add, with the source, beside
// what a recipe adds; and the good level of each nutrient in the tank the method keeps (its
// range), which the build-up plot and the water's ions are judged against. A range is a level
// in the tank, not a dose, and is no part of the comparison with a recipe.

#include "core/recipe.h"
#include "core/water.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

// The nutrients the methods give figures for, in the order they are shown.
inline constexpr std::array<Nutrient, 5> MethodNutrients = {
    Nutrient::NO3, Nutrient::PO4, Nutrient::K, Nutrient::Mg, Nutrient::Fe};

// The nutrients the methods give a range in the tank for, in the order they are shown.
inline constexpr std::array<Nutrient, 7> RangeNutrients = {
    Nutrient::NO3, Nutrient::PO4, Nutrient::K, Nutrient::Ca,
    Nutrient::Mg,  Nutrient::Fe,  Nutrient::Mn};

struct DosingMethod {
    QString key;  // the settings file's name for it: "ei", "pps-pro"
    QString name; // as the method's author names it
    int dosesPerWeek = 0;
    std::array<long double, MethodNutrients.size()> perDose{}; // ppm, in MethodNutrients order
    QString source;                                            // the author's own page
    // ppm (mg/L) in the tank, in RangeNutrients order; none where the method gives no range.
    std::array<std::optional<IonRange>, RangeNutrients.size()> ranges{};
    QString rangeSource; // where the ranges are given
    bool operator==(const DosingMethod &) const = default;
};

// The shipped figures: the estimative index (Tom Barr) and PPS-Pro (Edward).
std::vector<DosingMethod> DefaultDosingMethods();

// The method's range for a nutrient in the tank; none for a nutrient it gives none for.
std::optional<IonRange> RangeOf(const DosingMethod &method, Nutrient nutrient);
// The method's ranges for the ions of a water mix (Ca, Mg, K; none for Na, SO4, Cl).
IonRanges IonRangesOf(const DosingMethod &method);

// A recipe's figure beside a method's, per dose and per week, and the recipe's difference from
// the method in per cent of the method's figure (none where the method's figure is 0).
struct MethodComparison {
    Nutrient nutrient = Nutrient::NO3;
    long double recipePerDose = 0;
    long double methodPerDose = 0;
    long double recipePerWeek = 0;
    long double methodPerWeek = 0;
    std::optional<long double> perDoseDifference; // per cent
    std::optional<long double> perWeekDifference; // per cent
};
std::vector<MethodComparison> CompareWithMethod(const RecipeResult &result, int dosesPerWeek,
                                                const DosingMethod &method);
// (recipe - method) / method x 100; none for a method figure of 0.
std::optional<long double> DifferencePercent(long double recipe, long double method);
