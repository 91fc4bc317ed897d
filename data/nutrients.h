#pragma once

// The nutrient table kept in the `nutrients` section of the settings file.

#include "core/nutrient.h"
#include "data/ini.h"

#include <QLocale>
#include <QStringList>
#include <vector>

// Every entry of the section as key + "=" + value, in file order. Missing section: empty.
QStringList ReadNutrientEntries(const IniDocument &ini);
// Fields of a line: Name,Compound,Target,Percent,GramsPerTsp,Solubility.
inline constexpr int NutrientFields = 6;

// A line of the section that is not offered, and why.
struct NutrientLineProblem {
    enum Reason { FieldCount, NotANumber };
    QString entry = {}; // key=value, as read from the file
    Reason reason = FieldCount;
    int fields = 0;    // how many fields the line has
    int field = 0;     // NotANumber: the field, from 1 (4 Percent, 5 GramsPerTsp, 6 Solubility)
    QString text = {}; // NotANumber: that field's text
};

// Strips the keys, sorts ignoring case by the locale's collation and parses the six fields.
// A line without exactly six fields, or with a numeric field that is not a number, is left out
// and, when `problems` is given, added to it; problems come in the order of `entries`.
std::vector<TNutrient> ParseNutrients(QStringList entries, const QLocale &locale = QLocale(),
                                      std::vector<NutrientLineProblem> *problems = nullptr);
// Drop-down texts: Name + " in " + Compound.
QStringList NutrientListTexts(const std::vector<TNutrient> &nutrients);
