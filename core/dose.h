#pragma once

// The nutrient dose: ppm a mass of compound adds, the solubility warning, and the mass and
// volume conversions of the nutrient calculator.

#include "core/nutrient.h"

#include <QString>
#include <vector>

struct DoseInput {
    long double grams = 0;      // g, mass of compound
    bool stock = true;          // mixed into a stock solution first, else dosed dry
    long double solutionMl = 0; // s, water the stock solution is mixed with
    long double liters = 0;     // L, tank volume
    QString gramsText;          // the grams field's text as shown (for the warning)
    QString solutionText;       // the solution field's text as shown (for the warning)
};

struct DoseResult {
    QString text; // "<ppm> ppm <Name>"
    double ppm = 0;
};

// The forward result. Throws the division failure of DosePpm (s = 0 in stock mode, or L = 0
// with g > 0); the page then shows "n/a".
DoseResult CalcDose(const TNutrient &nutrient, const DoseInput &input,
                    const QString &decimalSeparator);

// The solubility warning for a stock solution whose grams do not dissolve in its water, empty
// otherwise. Never throws: it stands beside the result also when CalcDose fails.
QString SolubilityWarning(const TNutrient &nutrient, const DoseInput &input,
                          const QString &decimalSeparator);

// ppm of `nutrient` the dose adds: per millilitre of stock solution in stock mode, for the whole
// dose dry. 0 for no grams; throws the division failure for s = 0 in stock mode or L = 0. The
// one formula of the forward result, and the one the reverse dose divides by.
double DosePpm(const TNutrient &nutrient, const DoseInput &input);

// Whether `grams` of the compound dissolve in `solutionMl` of water, judged as the solubility
// warning prints the most that does.
bool Dissolves(const TNutrient &nutrient, long double grams, long double solutionMl);

// The dose that adds `wantedPpm` of the nutrient with the same compound, mode, amount, stock
// size and tank: millilitres of the stock solution (whose grams are the amount), or grams of dry
// compound with teaspoons. Never throws; zero, negative or missing inputs give "n/a".
struct WantedDose {
    enum Kind { NotAvailable, StockMl, DryGrams };
    Kind kind = NotAvailable;
    long double ml = 0;    // stock: millilitres of stock solution, unrounded
    long double grams = 0; // dry: grams of compound, unrounded
    bool dissolves = true; // stock: the amount dissolves in the stock volume
    QString text;          // what the page shows
};
WantedDose CalcWantedDose(const TNutrient &nutrient, const DoseInput &input, long double wantedPpm,
                          const QString &decimalSeparator);

// What the same dose adds of the other nutrients of its compound: every other row of `table`
// whose Compound matches the selected one's (case ignored), in table order, each as the forward
// result rounds it. A row holding the selected nutrient counted another way (NO3 as N, PO4 as
// P, SO4 as S) is no extra nutrient: it is named as the same amount in that count, and so is a
// second count of an extra one, in brackets after it. Empty when the compound has no other rows
// or the dose cannot be computed.
QString AlsoAddsText(const std::vector<TNutrient> &table, std::size_t selected,
                     const DoseInput &input, const QString &decimalSeparator);
// Whether two nutrient names count the same ions another way (NO3 and N, PO4 and P, SO4 and S).
bool SameNutrientCountedOtherwise(const QString &a, const QString &b);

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
