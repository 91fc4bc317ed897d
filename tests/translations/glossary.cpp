#include "tests/translations/glossary.h"

#include <QFile>
#include <QHash>

#include <algorithm>

namespace {

constexpr auto Unicode = QRegularExpression::UseUnicodePropertiesOption;

bool InCapitals(const QString &text) {
    return text == text.toUpper() && text != text.toLower();
}

QRegularExpression EnglishPattern(const QString &term, bool exactCase) {
    // Compiled once: the check holds some thousand texts to every entry.
    static QHash<std::pair<QString, bool>, QRegularExpression> compiled;
    if (const auto found = compiled.constFind({term, exactCase}); found != compiled.cend())
        return *found;
    QStringList words;
    for (const QString &word : term.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        words << QRegularExpression::escape(word);
    QString pattern = QStringLiteral("(?<!\\w)") + words.join(QStringLiteral("[\\s-]+"));
    if (term.back().isLetter())
        pattern += QStringLiteral("(?:e?s)?");
    pattern += QStringLiteral("(?!\\w)");
    return compiled[{term, exactCase}] = QRegularExpression(
               pattern, exactCase ? Unicode : Unicode | QRegularExpression::CaseInsensitiveOption);
}

QRegularExpression TargetPattern(const QString &term) {
    QStringList parts;
    const QStringList words = term.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString stem = Stem(words[i]);
        // A long stem may end a compound; a short one begins a word, so "TL" is not found in
        // "Titel".
        const QString start = i == 0 && stem.size() < 4 ? QStringLiteral("(?<!\\w)") : QString();
        parts << start + QRegularExpression::escape(stem) + QStringLiteral("\\w*");
    }
    return QRegularExpression(parts.join(QStringLiteral("[\\s-]+")),
                              Unicode | QRegularExpression::CaseInsensitiveOption);
}

} // namespace

QString Stem(const QString &word) {
    if (word.size() >= 6)
        return word.chopped(2);
    if (word.size() >= 4)
        return word.chopped(1);
    return word;
}

bool GlossaryEntry::usedIn(const QString &english) const {
    return !placesIn(english).isEmpty();
}

QList<std::pair<qsizetype, qsizetype>> GlossaryEntry::placesIn(const QString &english) const {
    QList<std::pair<qsizetype, qsizetype>> places;
    for (const QString &term : this->english)
        for (auto it = EnglishPattern(term, caption || InCapitals(term)).globalMatch(english);
             it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            places.append({match.capturedStart(), match.capturedEnd()});
        }
    std::sort(places.begin(), places.end());
    return places;
}

bool GlossaryEntry::heldBy(const QString &translation) const {
    for (const QString &term : target)
        if (TargetPattern(term).match(translation).hasMatch())
            return true;
    return false;
}

Glossary Glossary::load(const QString &path, const QString &language) {
    Glossary glossary;
    glossary.language = language;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        glossary.problems << QStringLiteral("cannot read %1").arg(path);
        return glossary;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    const QString header = QStringLiteral("en\t%1\tkind\tnote").arg(language);
    bool headed = false;
    const auto alternatives = [](const QString &field) {
        QStringList list;
        for (const QString &item : field.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            if (!item.trimmed().isEmpty())
                list << item.trimmed();
        return list;
    };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        const int number = int(i + 1);
        if (line.startsWith(QLatin1Char('#')) || line.trimmed().isEmpty())
            continue;
        if (!headed) {
            if (line != header)
                glossary.problems << QStringLiteral("line %1: the header \"%2\" expected")
                                         .arg(number)
                                         .arg(QString(header).replace(QLatin1Char('\t'),
                                                                      QStringLiteral("<TAB>")));
            headed = true;
            continue;
        }
        const QStringList fields = line.split(QLatin1Char('\t'));
        GlossaryEntry entry;
        entry.line = number;
        if (fields.size() == 4) {
            entry.english = alternatives(fields[0]);
            entry.target = alternatives(fields[1]);
            entry.caption = fields[2] == QLatin1String("caption");
        }
        if (fields.size() != 4 || entry.english.isEmpty() || entry.target.isEmpty() ||
            (fields[2] != QLatin1String("term") && fields[2] != QLatin1String("caption"))) {
            glossary.problems << QStringLiteral("line %1 needs four fields: en, %2, term or "
                                                "caption, note: %3")
                                     .arg(number)
                                     .arg(language, line);
            continue;
        }
        glossary.entries << entry;
    }
    if (!headed)
        glossary.problems << QStringLiteral("no header line");
    return glossary;
}

const GlossaryEntry *Glossary::caption(const QString &english) const {
    for (const GlossaryEntry &entry : entries)
        if (entry.caption && entry.english.contains(english))
            return &entry;
    return nullptr;
}

QList<const GlossaryEntry *> Glossary::usedIn(const QString &english) const {
    QList<QList<std::pair<qsizetype, qsizetype>>> places;
    for (const GlossaryEntry &entry : entries)
        places << entry.placesIn(english);
    const auto covered = [&](std::pair<qsizetype, qsizetype> place) {
        for (const auto &others : places)
            for (const auto &[start, end] : others)
                if (start <= place.first && place.second <= end &&
                    end - start > place.second - place.first)
                    return true;
        return false;
    };
    QList<const GlossaryEntry *> used;
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (std::any_of(places[i].cbegin(), places[i].cend(),
                        [&](const auto &place) { return !covered(place); }))
            used << &entries[i];
    return used;
}

QString HtmlText(const QString &html) {
    static const QHash<QString, QString> Entities{
        {QStringLiteral("amp"), QStringLiteral("&")},
        {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},
        {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("nbsp"), QStringLiteral(" ")},
        {QStringLiteral("times"), QStringLiteral("×")},
        {QStringLiteral("minus"), QStringLiteral("−")},
        {QStringLiteral("deg"), QStringLiteral("°")},
        {QStringLiteral("middot"), QStringLiteral("·")},
        {QStringLiteral("ndash"), QStringLiteral("–")},
        {QStringLiteral("ldquo"), QStringLiteral("“")},
        {QStringLiteral("rdquo"), QStringLiteral("”")},
        {QStringLiteral("bdquo"), QStringLiteral("„")},
        {QStringLiteral("laquo"), QStringLiteral("«")},
        {QStringLiteral("raquo"), QStringLiteral("»")},
        {QStringLiteral("frac14"), QStringLiteral("¼")},
    };
    const qsizetype body = html.indexOf(QStringLiteral("<body"));
    QString text = body < 0 ? html : html.mid(body);
    static const QRegularExpression Tag(QStringLiteral("<[^>]*>"));
    text.remove(Tag);
    static const QRegularExpression Entity(QStringLiteral("&([a-z0-9]+);"));
    QString decoded;
    qsizetype at = 0;
    for (auto it = Entity.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        decoded += text.mid(at, match.capturedStart() - at);
        decoded += Entities.value(match.captured(1), match.captured(0));
        at = match.capturedEnd();
    }
    decoded += text.mid(at);
    return decoded.simplified();
}

QStringList Quoted(const QString &text, QChar open, QChar close) {
    QStringList quoted;
    const QRegularExpression pattern(
        QRegularExpression::escape(QString(open)) + QStringLiteral("([^") +
        QRegularExpression::escape(QString(close)) + QStringLiteral("]+)") +
        QRegularExpression::escape(QString(close)));
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        quoted << it.next().captured(1).simplified();
    return quoted;
}
