#include "data/nutrients.h"

#include "core/numeric.h"

#include <QCollator>
#include <algorithm>
#include <string>
#include <string_view>

namespace {
const QString NutrientsSection = QStringLiteral("nutrients");
constexpr std::size_t NotAscii = std::size_t(-1);
} // namespace

QStringList ReadNutrientEntries(const IniDocument &ini) {
    QStringList entries;
    const auto pairs = ini.entries(NutrientsSection);
    entries.reserve(static_cast<qsizetype>(pairs.size()));
    for (const auto &[key, value] : pairs) {
        QString entry;
        entry.reserve(key.size() + 1 + value.size());
        entry.append(key).append(QLatin1Char('=')).append(value);
        entries.append(std::move(entry));
    }
    return entries;
}

namespace {

// DotToLocal followed by a conversion with the locale's separator reads each "." where the
// separator stands. When the field holds no separator of its own, and the separator is one
// character the number rules give no other meaning, reading "." as the separator is the same
// conversion without the copy. A comma is never inside a field, so this covers both the "."
// and the "," locales; any other case takes the two steps.
class FieldNumbers {
public:
    explicit FieldNumbers(const QLocale &locale)
        : m_locale(locale), m_separator(locale.decimalPoint()) {
        const QChar c = m_separator.size() == 1 ? m_separator[0] : QChar();
        m_direct = m_separator.size() == 1 && c.unicode() > 32 && !(c >= u'0' && c <= u'9') &&
                   c != u'+' && c != u'-' && c != u'E' && c != u'e';
    }
    long double floatAt(QStringView field) const {
        if (direct(field))
            return ParseFloatOrZero(field, u".");
        return ParseFloatOrZero(DotToLocal(field.toString(), m_locale), m_separator);
    }
    std::int32_t intAt(QStringView field) const {
        if (direct(field))
            return ParseIntOrZero(field, u".");
        return ParseIntOrZero(DotToLocal(field.toString(), m_locale), m_separator);
    }
    // Whether the field reads as a number at all, where floatAt and intAt would give 0 for it.
    bool isNumber(QStringView field) const {
        if (direct(field))
            return ParseFloat(field, u".").has_value();
        return ParseFloat(DotToLocal(field.toString(), m_locale), m_separator).has_value();
    }

private:
    bool direct(QStringView field) const {
        return m_direct && (m_separator[0] == u'.' || !field.contains(m_separator[0]));
    }
    const QLocale &m_locale;
    QString m_separator;
    bool m_direct = false;
};

} // namespace

std::vector<TNutrient> ParseNutrients(QStringList entries, const QLocale &locale,
                                      std::vector<NutrientLineProblem> *problems) {
    const QChar equals = QLatin1Char('=');
    const QChar comma = QLatin1Char(',');
    // Each entry becomes its value; views into `entries`, which outlives them.
    std::vector<QStringView> values;
    values.reserve(static_cast<std::size_t>(entries.size()));
    for (const QString &entry : std::as_const(entries))
        values.push_back(TokenAt(QStringView(entry), equals, 2));

    // The whole value decides the order, so the list runs by nutrient name, then compound.
    // Entries that compare equal keep their file order, so a load always gives the same list.
    std::vector<std::size_t> order(values.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    if (locale.language() == QLocale::C) {
        // The C locale collates by code point; its sort keys would not ignore case, so the
        // collator compares the texts themselves. For two plain ASCII texts that comparison
        // is a byte comparison of their lower-case forms, made once into one buffer.
        std::string lower;
        std::vector<std::pair<std::size_t, std::size_t>> ascii(values.size(), {0, NotAscii});
        for (std::size_t i = 0; i < values.size(); ++i) {
            const std::size_t start = lower.size();
            bool plain = true;
            for (const QChar c : values[i]) {
                const char16_t u = c.unicode();
                if (u >= 0x80) {
                    plain = false;
                    break;
                }
                lower.push_back(static_cast<char>(u >= u'A' && u <= u'Z' ? u + 32 : u));
            }
            if (plain)
                ascii[i] = {start, lower.size() - start};
            else
                lower.resize(start);
        }
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            if (ascii[a].second != NotAscii && ascii[b].second != NotAscii) {
                return std::string_view(lower).substr(ascii[a].first, ascii[a].second) <
                       std::string_view(lower).substr(ascii[b].first, ascii[b].second);
            }
            return collator.compare(values[a], values[b]) < 0;
        });
    } else {
        // One sort key per entry instead of a collation on every comparison; the collator
        // reads each value in place.
        std::vector<QCollatorSortKey> keys;
        keys.reserve(values.size());
        for (QStringView value : values)
            keys.push_back(collator.sortKey(QString::fromRawData(value.data(), value.size())));
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return keys[a].compare(keys[b]) < 0;
        });
    }

    const FieldNumbers numbers(locale);
    std::vector<TNutrient> nutrients;
    nutrients.reserve(order.size());
    // A line that does not read is not offered: a missing field would shift the others (a
    // target read as the percent, a teaspoon as 74 g) and a word would read as 0.
    std::vector<std::pair<std::size_t, NutrientLineProblem>> refused;
    const auto refuse = [&](std::size_t index, NutrientLineProblem problem) {
        problem.entry = entries[static_cast<qsizetype>(index)];
        refused.emplace_back(index, std::move(problem));
    };
    for (const std::size_t index : order) {
        const QStringView line = TokenAt(values[index], equals, 2);
        // Field i is TokenAt(line, ",", i). TokenAt reaches field i by cutting the text after
        // each of the first i - 1 commas to 255 characters; doing those cuts once, in turn,
        // gives the same six fields without repeating the earlier cuts for every field.
        QStringView field[NutrientFields];
        QStringView rest = line;
        int count = 1;
        for (QStringView &f : field) {
            const qsizetype at = rest.indexOf(comma);
            if (at < 0) {
                f = rest;
            } else {
                f = rest.first(at);
                rest = rest.mid(at + 1, 255);
                ++count;
            }
        }
        // The sixth field's comma, if any, started a seventh; count the rest with the same cuts.
        if (count > NutrientFields) {
            for (qsizetype at; (at = rest.indexOf(comma)) >= 0; ++count)
                rest = rest.mid(at + 1, 255);
        }
        if (count != NutrientFields) {
            refuse(index, {.reason = NutrientLineProblem::FieldCount, .fields = count});
            continue;
        }
        int notNumber = 0;
        for (int i = 4; i <= NutrientFields && !notNumber; ++i)
            if (!numbers.isNumber(field[i - 1]))
                notNumber = i;
        if (notNumber) {
            refuse(index, {.reason = NutrientLineProblem::NotANumber,
                           .fields = count,
                           .field = notNumber,
                           .text = field[notNumber - 1].toString()});
            continue;
        }
        TNutrient n;
        n.Name = field[0].toString();
        n.Compound = field[1].toString();
        n.Target = field[2].toString();
        n.Percent = numbers.floatAt(field[3]);
        n.GramsPerTsp = numbers.floatAt(field[4]);
        n.Solubility = numbers.intAt(field[5]);
        nutrients.push_back(std::move(n));
    }
    if (problems) {
        // Listed in the order the file has them, where the user looks for them.
        std::sort(refused.begin(), refused.end(),
                  [](const auto &a, const auto &b) { return a.first < b.first; });
        for (auto &[index, problem] : refused)
            problems->push_back(std::move(problem));
    }
    return nutrients;
}

QStringList NutrientListTexts(const std::vector<TNutrient> &nutrients) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(nutrients.size()));
    const QLatin1StringView in(" in ");
    for (const TNutrient &n : nutrients) {
        QString text;
        text.reserve(n.Name.size() + in.size() + n.Compound.size());
        text.append(n.Name).append(in).append(n.Compound);
        texts.append(std::move(text));
    }
    return texts;
}
