#pragma once

// The nutrient dose: ppm a mass of compound adds, the solubility warning, and the mass and
// volume conversions of the nutrient calculator.

#include "core/nutrient.h"

#include <QString>

struct DoseInput {
    long double grams = 0;      // g, mass of compound
    bool stock = true;          // mixed into a stock solution first, else dosed dry
    long double solutionMl = 0; // s, water the stock solution is mixed with
    long double liters = 0;     // L, tank volume
    QString gramsText;          // the grams field's text as shown (for the warning)
    QString solutionText;       // the solution field's text as shown (for the warning)
};

struct DoseResult {
    QString warning; // the solubility warning, empty when the dose dissolves
    QString text;    // "<ppm> ppm <Name>", empty when the calculation failed
    QString failure; // the failure's message when it failed (the page then shows "n/a")
    double ppm = 0;
};

// Never throws: a failure (s = 0 in stock mode or L = 0 with g > 0) leaves `text` empty and
// keeps a warning produced before it.
DoseResult CalcDose(const TNutrient &nutrient, const DoseInput &input,
                    const QString &decimalSeparator);

struct MassAmounts {
    long double grams = 0;
    long double teaspoons = 0;
    long double tablespoons = 0;
};
// One tablespoon is three teaspoons. Each throws the division failures when gramsPerTsp is 0
// and it has to divide by it.
MassAmounts MassFromGrams(long double grams, long double gramsPerTsp);
MassAmounts MassFromTeaspoons(long double teaspoons, long double gramsPerTsp);
MassAmounts MassFromTablespoons(long double tablespoons, long double gramsPerTsp);

inline constexpr long double LitersPerGallon = 3.785412L;
long double GallonsToLiters(long double gallons); // RoundDecimals(G * 3.785412, 0)
long double LitersToGallons(long double liters);  // RoundDecimals(L / 3.785412, 0)
