#include "data/nutrients.h"

#include "core/numeric.h"

#include <QCollator>
#include <algorithm>

namespace {
const QString NutrientsSection = QStringLiteral("nutrients");
}

QStringList ReadNutrientEntries(const IniDocument &ini) {
    QStringList entries;
    const auto pairs = ini.entries(NutrientsSection);
    entries.reserve(static_cast<qsizetype>(pairs.size()));
    for (const auto &[key, value] : pairs)
        entries.append(key + QLatin1Char('=') + value);
    return entries;
}

std::vector<TNutrient> ParseNutrients(QStringList entries, const QLocale &locale) {
    const QChar equals = QLatin1Char('=');
    const QChar comma = QLatin1Char(',');
    for (QString &entry : entries)
        entry = TokenAt(entry, equals, 2);

    // The whole value decides the order, so the list runs by nutrient name, then compound.
    // Sort keys are computed once per entry instead of once per comparison.
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    struct Keyed {
        QCollatorSortKey key;
        qsizetype index;
    };
    std::vector<Keyed> order;
    order.reserve(static_cast<std::size_t>(entries.size()));
    for (qsizetype i = 0; i < entries.size(); ++i)
        order.push_back({collator.sortKey(entries[i]), i});
    std::stable_sort(order.begin(), order.end(),
                     [](const Keyed &a, const Keyed &b) { return a.key.compare(b.key) < 0; });

    std::vector<TNutrient> nutrients;
    nutrients.reserve(order.size());
    for (const Keyed &k : order) {
        const QString line = TokenAt(entries[k.index], equals, 2);
        // Field i is TokenAt(line, ",", i). TokenAt reaches field i by cutting the text after
        // each of the first i - 1 commas to 255 characters; doing those cuts once, in turn,
        // gives the same six fields without repeating the earlier cuts for every field.
        QString field[6];
        QString rest = line;
        for (int i = 0; i < 6; ++i) {
            field[i] = TokenAt(rest, comma, 1);
            const qsizetype at = rest.indexOf(comma);
            if (at >= 0)
                rest = rest.mid(at + 1, 255);
        }
        TNutrient n;
        n.Name = std::move(field[0]);
        n.Compound = std::move(field[1]);
        n.Target = std::move(field[2]);
        n.Percent = ParseFloatOrZero(DotToLocal(field[3], locale), locale);
        n.GramsPerTsp = ParseFloatOrZero(DotToLocal(field[4], locale), locale);
        n.Solubility = ParseIntOrZero(DotToLocal(field[5], locale), locale);
        nutrients.push_back(std::move(n));
    }
    return nutrients;
}

QStringList NutrientListTexts(const std::vector<TNutrient> &nutrients) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(nutrients.size()));
    for (const TNutrient &n : nutrients)
        texts.append(n.Name + QStringLiteral(" in ") + n.Compound);
    return texts;
}
