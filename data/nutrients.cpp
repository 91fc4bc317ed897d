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

private:
    bool direct(QStringView field) const {
        return m_direct && (m_separator[0] == u'.' || !field.contains(m_separator[0]));
    }
    const QLocale &m_locale;
    QString m_separator;
    bool m_direct = false;
};

} // namespace

std::vector<TNutrient> ParseNutrients(QStringList entries, const QLocale &locale) {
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
    for (const std::size_t index : order) {
        const QStringView line = TokenAt(values[index], equals, 2);
        // Field i is TokenAt(line, ",", i). TokenAt reaches field i by cutting the text after
        // each of the first i - 1 commas to 255 characters; doing those cuts once, in turn,
        // gives the same six fields without repeating the earlier cuts for every field.
        QStringView field[6];
        QStringView rest = line;
        for (QStringView &f : field) {
            const qsizetype at = rest.indexOf(comma);
            if (at < 0) {
                f = rest;
            } else {
                f = rest.first(at);
                rest = rest.mid(at + 1, 255);
            }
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
