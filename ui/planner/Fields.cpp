#include "ui/planner/Fields.h"

#include "ui/controls/NumEdit.h"
#include "ui/controls/ResultEdit.h"

#include <QComboBox>
#include <QLabel>
#include <QLocale>

#include <algorithm>
#include <cmath>

TNumEdit *NumberField(QWidget *parent, const char *objectName, int decimals, Unit unit,
                      const QString &spoken) {
    auto *field = new TNumEdit(parent, decimals);
    field->setObjectName(QString::fromLatin1(objectName));
    field->setUnit(unit);
    field->setNonNegative(true);
    field->setAccessibleName(spoken);
    field->setMinimumWidth(60);
    field->setMaximumWidth(90);
    return field;
}

TResultEdit *ResultField(QWidget *parent, const char *objectName, const QString &spoken) {
    auto *field = new TResultEdit(parent);
    field->setObjectName(QString::fromLatin1(objectName));
    field->setAccessibleName(spoken);
    return field;
}

QLabel *Caption(const QString &text, QWidget *buddy, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

void ShowWholeNames(QComboBox *combo) {
    // The list itself opens as wide as its longest name; the box shows only the start of it.
    const auto name = [combo] {
        combo->setToolTip(combo->currentText());
        combo->setAccessibleDescription(combo->currentText());
    };
    name();
    if (!combo->property("showsWholeNames").toBool()) {
        combo->setProperty("showsWholeNames", true);
        QObject::connect(combo, &QComboBox::currentIndexChanged, combo, name);
    }
}

QString FigureText(long double value) {
    if (value == 0 || !std::isfinite(static_cast<double>(value)))
        return QLocale().toString(0);
    const int magnitude = static_cast<int>(std::floor(std::log10(std::abs(value))));
    return QLocale().toString(static_cast<double>(value), 'f', std::clamp(2 - magnitude, 1, 6));
}
