#pragma once

// A glossary of the hobby's terms for one language (translations/glossary_<language>.tsv) and
// the rule a translated text is held to it by. The rule is stated once, in the glossaries'
// headers; this is its code.

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <utility>

struct GlossaryEntry {
    QStringList english; // alternatives
    QStringList target;  // alternatives, any one counts
    bool caption = false;
    int line = 0; // in the file, for messages

    // Whether an English text uses the term: one alternative as whole words, a plural -s or -es
    // allowed, blanks or hyphens between words; any case, except a caption or a term in capitals,
    // which count only as written.
    bool usedIn(const QString &english) const;
    // Where it does: the start and end of each place, in order.
    QList<std::pair<qsizetype, qsizetype>> placesIn(const QString &english) const;
    // Whether a translated text holds the target: one alternative, each word by its stem.
    bool heldBy(const QString &translation) const;
};

struct Glossary {
    QString language; // "de"
    QList<GlossaryEntry> entries;
    QStringList problems; // lines that do not read, with their numbers

    // Reads translations/glossary_<language>.tsv: "#" lines are comments, then the header
    // "en<TAB><language><TAB>kind<TAB>note", then one entry a line.
    static Glossary load(const QString &path, const QString &language);
    // The entry of the caption `english`, exactly as written; null when there is none.
    const GlossaryEntry *caption(const QString &english) const;
    // The entries an English text uses. A term found only inside a longer one the text uses is
    // covered by it and left out: "Dosing Planner" asks for its own translation, not also for
    // the one of "dosing"; "dosing" elsewhere in the same text still counts.
    QList<const GlossaryEntry *> usedIn(const QString &english) const;
};

// The stem of a word: less its last two letters when it has six or more, its last letter when
// it has four or five, the whole word when it has three or fewer.
QString Stem(const QString &word);

// The text a reader sees in a piece of HTML: tags dropped, the entities the guides use decoded,
// blanks and line breaks made one blank. From <body> on when there is one.
QString HtmlText(const QString &html);

// The texts inside the quotation marks `open` and `close` in `text`, in order.
QStringList Quoted(const QString &text, QChar open, QChar close);
