#pragma once

// The nutrient table kept in the `nutrients` section of the settings file.

#include "core/nutrient.h"
#include "data/ini.h"

#include <QLocale>
#include <QStringList>
#include <vector>

// Every entry of the section as key + "=" + value, in file order. Missing section: empty.
QStringList ReadNutrientEntries(const IniDocument &ini);
// Strips the keys, sorts ignoring case by the locale's collation and parses the six fields.
std::vector<TNutrient> ParseNutrients(QStringList entries, const QLocale &locale = QLocale());
// Drop-down texts: Name + " in " + Compound.
QStringList NutrientListTexts(const std::vector<TNutrient> &nutrients);
