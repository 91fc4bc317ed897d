#pragma once

// The fields the planner's parts are built of: each with its object name and the name a screen
// reader speaks.

#include "core/numeric.h"

#include <QString>

class QComboBox;
class QLabel;
class QWidget;
class TNumEdit;
class TResultEdit;

// A number field for a quantity that is never below 0.
TNumEdit *NumberField(QWidget *parent, const char *objectName, int decimals, Unit unit,
                      const QString &spoken);
// A read-only field for a result.
TResultEdit *ResultField(QWidget *parent, const char *objectName, const QString &spoken);
// A figure as the planner shows it, in the locale's number format: three significant digits,
// with one decimal at the least and six at the most ("17.0", "13.4", "0.0460"); 0 reads "0".
// The one rule for every figure of the recipes and the schedule.
QString FigureText(long double value);
// A field's caption, whose underlined letter moves the focus to `buddy`.
QLabel *Caption(const QString &text, QWidget *buddy, QWidget *parent);
// Lets a choice whose names are longer than its box be read whole: the chosen name is its
// tooltip and accessible description, following the choice. Called again after its items are
// filled in anew.
void ShowWholeNames(QComboBox *combo);
