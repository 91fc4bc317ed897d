// The translations held to the hobby's glossaries (translations/glossary_<language>.tsv): every
// finished translation in translations/*.ts of a text that uses a glossary term holds the term's
// translation, and so does each translated guide page (assets/guide.<language>.html) for every
// term the English guide uses. A translated guide keeps the English one's structure and links,
// and quotes the controls by the glossary's captions. The rule a text is held to an entry by is
// written in the glossaries' headers.

#include "tests/translations/glossary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

const QString Sources = QStringLiteral(VERDANTIDE_SOURCE_DIR);

QString ReadText(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The languages with a glossary: "de" for translations/glossary_de.tsv.
QStringList GlossaryLanguages() {
    QStringList languages;
    const QStringList files =
        QDir(Sources + QStringLiteral("/translations"))
            .entryList({QStringLiteral("glossary_*.tsv")}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        languages << file.mid(9).chopped(4);
    return languages;
}

Glossary GlossaryOf(const QString &language) {
    return Glossary::load(Sources + QStringLiteral("/translations/glossary_%1.tsv").arg(language),
                          language);
}

QString GuidePath(const QString &language) {
    return Sources + (language.isEmpty() ? QStringLiteral("/assets/guide.html")
                                         : QStringLiteral("/assets/guide.%1.html").arg(language));
}

// The quotation marks a language's guide quotes the controls with.
std::pair<QChar, QChar> QuotationMarks(const QString &language) {
    if (language == QLatin1String("de"))
        return {QChar(0x201E), QChar(0x201C)}; // „ “
    if (language == QLatin1String("es"))
        return {QChar(0x00AB), QChar(0x00BB)}; // « »
    return {QLatin1Char('"'), QLatin1Char('"')};
}

// The element names of a page in order, with a class or a link's address where there is one:
// what a translation must keep. Emphasis is left to the language.
QStringList Structure(const QString &html) {
    static const QRegularExpression Tag(
        QStringLiteral("<(/?)(html|head|title|style|body|h[1-6]|p|ul|ol|li|table|tr|th|td|code|"
                       "a|sup|sub|small|br)\\b([^>]*)>"));
    static const QRegularExpression Attribute(QStringLiteral("\\b(class|href|id)=\"([^\"]*)\""));
    QStringList elements;
    for (auto it = Tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch tag = it.next();
        QString element = tag.captured(1) + tag.captured(2);
        for (auto at = Attribute.globalMatch(tag.captured(3)); at.hasNext();) {
            const QRegularExpressionMatch attribute = at.next();
            element += QStringLiteral(" %1=%2").arg(attribute.captured(1), attribute.captured(2));
        }
        elements << element;
    }
    return elements;
}

// A text of the .ts files as a reader sees it: the keyboard marks ("&Close") gone, "&&" an
// ampersand.
QString WithoutMarks(QString text) {
    static const QRegularExpression Mark(QStringLiteral("&(&?)"));
    text.replace(Mark, QStringLiteral("\\1"));
    return text.simplified();
}

struct TsMessage {
    QString source;
    QStringList translations; // one, or one per plural form
    qint64 line = 0;
};

// The finished messages of a .ts file and its language ("de" of "de_DE"); unfinished, obsolete
// and vanished ones are another check's concern.
QList<TsMessage> ReadTs(const QString &path, QString *language, QString *problem) {
    QList<TsMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *problem = QStringLiteral("cannot read %1").arg(path);
        return messages;
    }
    QXmlStreamReader xml(&file);
    TsMessage message;
    bool finished = true;
    bool numerus = false; // the translation's forms follow as numerusform elements
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("TS")) {
                *language = xml.attributes().value(QLatin1String("language")).toString();
                language->truncate(language->indexOf(QRegularExpression(QStringLiteral("[-_]"))));
            } else if (name == QLatin1String("message")) {
                message = TsMessage{};
                message.line = xml.lineNumber();
                finished = true;
                numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            } else if (name == QLatin1String("source")) {
                // lupdate writes a carriage return as <byte value="xd"/> inside the text.
                message.source =
                    WithoutMarks(xml.readElementText(QXmlStreamReader::IncludeChildElements));
            } else if (name == QLatin1String("translation")) {
                finished = xml.attributes().value(QLatin1String("type")).isEmpty();
                if (numerus)
                    continue;
                message.translations
                    << WithoutMarks(xml.readElementText(QXmlStreamReader::IncludeChildElements));
            } else if (name == QLatin1String("numerusform")) {
                message.translations << WithoutMarks(xml.readElementText());
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            message.translations.removeAll(QString());
            if (finished && !message.translations.isEmpty())
                messages << message;
        }
    }
    if (xml.hasError())
        *problem =
            QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
    return messages;
}

} // namespace

class GlossaryTest : public QObject {
    Q_OBJECT

private slots:
    void rule_data();
    void rule();
    void longerTermCovers_data();
    void longerTermCovers();
    void glossaryReads_data();
    void glossaryReads();
    void guideHoldsTheTerms_data();
    void guideHoldsTheTerms();
    void guideQuotesTheCaptions_data();
    void guideQuotesTheCaptions();
    void guideKeepsTheStructure_data();
    void guideKeepsTheStructure();
    void tsMessagesRead();
    void translationsHoldTheTerms_data();
    void translationsHoldTheTerms();
};

void GlossaryTest::rule_data() {
    QTest::addColumn<QString>("english"); // an entry's fields as the glossary writes them
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("caption");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<bool>("used");
    QTest::addColumn<bool>("held");
    QTest::newRow("inflected: Nährstoffen") << "nutrient"
                                            << "Nährstoff" << false << "Other nutrients"
                                            << "Weitere Nährstoffe" << true << true;
    QTest::newRow("a plural in English: water changes")
        << "water change"
        << "Wasserwechsel" << false << "what water changes remove"
        << "was Wasserwechseln entnehmen" << true << true;
    QTest::newRow("the end of a compound: Kaliumnitrat-Stammlösung")
        << "stock solution"
        << "Stammlösung" << false << "a stock solution of KNO3"
        << "eine Kaliumnitrat-Stammlösung" << true << true;
    QTest::newRow("an alternative: Salz in Salzmenge")
        << "compound"
        << "Düngesalz;Salz" << false << "Amount of Compound"
        << "Salzmenge" << true << true;
    QTest::newRow("the term missing") << "water change"
                                      << "Wasserwechsel" << false << "a water change"
                                      << "ein Wasserbad" << true << false;
    QTest::newRow("a stem too short to be found inside a word") << "tsp"
                                                                << "TL" << false << "about 0.24 tsp"
                                                                << "Titel" << true << false;
    QTest::newRow("a short stem beginning a word") << "tsp"
                                                   << "TL" << false << "about 0.24 tsp"
                                                   << "etwa 0,24 TL" << true << true;
    QTest::newRow("every word in order: cambios de agua")
        << "water change"
        << "cambio de agua" << false << "water change"
        << "tras los cambios de agua" << true << true;
    QTest::newRow("words out of order") << "water change"
                                        << "cambio de agua" << false << "water change"
                                        << "agua de cambio" << true << false;
    QTest::newRow("soluciones madre") << "stock solution"
                                      << "solución madre" << false << "Stock solutions"
                                      << "Soluciones madre" << true << true;
    QTest::newRow("a hyphen for a blank in English") << "drop checker"
                                                     << "Dauertest" << false << "a drop-checker"
                                                     << "ein Dauertest" << true << true;
    QTest::newRow("a term is a whole word: watering is no water change")
        << "water change"
        << "Wasserwechsel" << false << "watering changes"
        << "" << false << false;
    QTest::newRow("a caption as written: About") << "About"
                                                 << "Über" << true << "About"
                                                 << "Über" << true << true;
    QTest::newRow("a caption as written: not about the word") << "About"
                                                              << "Über" << true << "about 0.24 tsp"
                                                              << "etwa 0,24 TL" << false << false;
    QTest::newRow("a term in capitals: HIGH") << "HIGH"
                                              << "HOCH" << false << "12.0 ppm   HIGH"
                                              << "12,0 ppm   HOCH" << true << true;
    QTest::newRow("a term in capitals: not high") << "HIGH"
                                                  << "HOCH" << false << "too high"
                                                  << "zu hoch" << false << true;
    QTest::newRow("any case in the translation") << "tank"
                                                 << "acuario" << false << "Tank Size"
                                                 << "Tamaño del Acuario" << true << true;
}

void GlossaryTest::rule() {
    QFETCH(QString, english);
    QFETCH(QString, target);
    QFETCH(bool, caption);
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QFETCH(bool, used);
    QFETCH(bool, held);
    GlossaryEntry entry;
    entry.english = english.split(QLatin1Char(';'));
    entry.target = target.split(QLatin1Char(';'));
    entry.caption = caption;
    QCOMPARE(entry.usedIn(source), used);
    QCOMPARE(entry.heldBy(translation), held);
}

void GlossaryTest::longerTermCovers_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("used"); // the first English alternative of each entry used
    QTest::newRow("Dosing Planner covers dosing")
        << "Open the Dosing Planner" << QStringList{"Dosing Planner"};
    QTest::newRow("planted tank covers tank, with a hyphen")
        << "for planted-tank keepers" << QStringList{"planted aquarium", "keeper"};
    QTest::newRow("the shorter term elsewhere still counts")
        << "The Dosing Planner: its dosing and its tank"
        << QStringList{"tank", "dosing", "Dosing Planner"};
    QTest::newRow("as long: a caption and a term alike") << "Dose" << QStringList{"dose", "Dose"};
    QTest::newRow("stock solution covers solution")
        << "Mix Stock Solution" << QStringList{"stock solution"};
    QTest::newRow("overlapping is no covering: tank water change")
        << "tank water change" << QStringList{"tank water", "water change"};
}

// Where a longer term of the glossary is found, it covers the shorter ones inside it; the
// others count as each alone.
void GlossaryTest::longerTermCovers() {
    QFETCH(QString, source);
    QFETCH(QStringList, used);
    Glossary glossary;
    for (const char *line :
         {"tank\tBecken\tterm", "planted aquarium;planted tank\tPflanzenaquarium\tterm",
          "keeper\tAquarianer\tterm", "dose\tDosis\tterm", "dosing\tDosierung\tterm",
          "Dosing Planner\tDüngeplaner\tterm", "solution\tLösung\tterm",
          "stock solution\tStammlösung\tterm", "tank water\tBeckenwasser\tterm",
          "water change\tWasserwechsel\tterm", "Dose\tDosis\tcaption"}) {
        const QStringList fields = QString::fromUtf8(line).split(QLatin1Char('\t'));
        GlossaryEntry entry;
        entry.english = fields[0].split(QLatin1Char(';'));
        entry.target = {fields[1]};
        entry.caption = fields[2] == QLatin1String("caption");
        glossary.entries << entry;
    }
    QStringList found;
    for (const GlossaryEntry *entry : glossary.usedIn(source))
        found << entry->english.front();
    QCOMPARE(found, used);
}

void GlossaryTest::glossaryReads_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("named"); // terms keepers of the language must find there
    QTest::newRow("de") << "de"
                        << QStringList{
                               "Düngung",          "Nährstoff",    "Wasserwechsel", "aufhärten",
                               "Nährstoffrechner", "Kaliumnitrat", "Karbonathärte", "Gesamthärte",
                               "Teelöffel",        "Stammlösung",  "Becken"};
    QTest::newRow("es")
        << "es"
        << QStringList{
               "abono",          "nutriente",   "cambio de agua", "dureza", "dureza de carbonatos",
               "dureza general", "cucharadita", "solución madre", "acuario"};
}

void GlossaryTest::glossaryReads() {
    QFETCH(QString, language);
    QFETCH(QStringList, named);
    QVERIFY2(GlossaryLanguages().contains(language), qPrintable(language));
    const Glossary glossary = GlossaryOf(language);
    QVERIFY2(glossary.problems.isEmpty(), qPrintable(glossary.problems.join(QLatin1Char('\n'))));
    QVERIFY(!glossary.entries.isEmpty());
    QStringList targets;
    QSet<QString> seen;
    for (const GlossaryEntry &entry : glossary.entries) {
        targets << entry.target;
        for (const QString &english : entry.english) {
            const QString key = (entry.caption ? QStringLiteral("caption ") : QString()) +
                                (entry.caption ? english : english.toLower());
            QVERIFY2(!seen.contains(key),
                     qPrintable(QStringLiteral("line %1: %2 twice").arg(entry.line).arg(english)));
            seen.insert(key);
        }
    }
    for (const QString &term : named)
        QVERIFY2(targets.contains(term), qPrintable(term));
}

void GlossaryTest::guideHoldsTheTerms_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("line"); // of the entry in the glossary
    const QString english = HtmlText(ReadText(GuidePath(QString())));
    QVERIFY(!english.isEmpty());
    for (const QString &language : GlossaryLanguages()) {
        const Glossary glossary = GlossaryOf(language);
        for (const GlossaryEntry *entry : glossary.usedIn(english))
            QTest::addRow("%s: %s", qPrintable(language), qPrintable(entry->english.front()))
                << language << entry->line;
    }
}

void GlossaryTest::guideHoldsTheTerms() {
    QFETCH(QString, language);
    QFETCH(int, line);
    const QString path = GuidePath(language);
    QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    const Glossary glossary = GlossaryOf(language);
    const auto entry = std::find_if(glossary.entries.cbegin(), glossary.entries.cend(),
                                    [line](const GlossaryEntry &e) { return e.line == line; });
    QVERIFY(entry != glossary.entries.cend());
    QVERIFY2(entry->heldBy(HtmlText(ReadText(path))),
             qPrintable(QStringLiteral("%1 uses none of \"%2\" (glossary line %3)")
                            .arg(path, entry->target.join(QLatin1Char(';')))
                            .arg(line)));
}

void GlossaryTest::guideQuotesTheCaptions_data() {
    QTest::addColumn<QString>("language");
    for (const QString &language : GlossaryLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// The English guide quotes the controls by their captions (checked against the window by the
// About links test); a translated guide quotes the same controls by the glossary's captions, and
// nothing else, so the pages and the window's translation name them alike.
void GlossaryTest::guideQuotesTheCaptions() {
    QFETCH(QString, language);
    const Glossary glossary = GlossaryOf(language);
    const QString translated = HtmlText(ReadText(GuidePath(language)));
    QVERIFY(!translated.isEmpty());
    const auto [open, close] = QuotationMarks(language);
    const QStringList quoted = Quoted(translated, open, close);

    QStringList problems;
    QStringList wanted;
    for (const QString &caption :
         Quoted(HtmlText(ReadText(GuidePath(QString()))), QLatin1Char('"'), QLatin1Char('"'))) {
        const GlossaryEntry *entry = glossary.caption(caption);
        if (!entry) {
            problems << QStringLiteral("the glossary has no caption \"%1\"").arg(caption);
            continue;
        }
        wanted << entry->target.front();
        if (!quoted.contains(entry->target.front()))
            problems << QStringLiteral("\"%1\" is not quoted as %2%3%4")
                            .arg(caption, open, entry->target.front(), close);
    }
    for (const QString &text : quoted)
        if (!wanted.contains(text))
            problems << QStringLiteral("%1%2%3 is no caption the English guide quotes")
                            .arg(open, text, close);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void GlossaryTest::guideKeepsTheStructure_data() {
    guideQuotesTheCaptions_data();
}

void GlossaryTest::guideKeepsTheStructure() {
    QFETCH(QString, language);
    const QString html = ReadText(GuidePath(language));
    QVERIFY(html.contains(QStringLiteral("<html lang=\"%1\">").arg(language)));
    QStringList english = Structure(ReadText(GuidePath(QString())));
    QStringList translated = Structure(html);
    QVERIFY(english.size() > 100);
    // The first difference, with what leads to it.
    qsizetype at = 0;
    while (at < english.size() && at < translated.size() && english[at] == translated[at])
        ++at;
    const qsizetype from = std::max<qsizetype>(0, at - 3);
    QCOMPARE(translated.mid(from, 6), english.mid(from, 6));
    QCOMPARE(translated.size(), english.size());
}

// What the check reads of a .ts file: the finished messages, as a reader sees them.
void GlossaryTest::tsMessagesRead() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("verdantide_es.ts"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>TGuideWindow</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Mix Stock Solution</source>
        <translation type="unfinished">Mezclar</translation>
    </message>
    <message>
        <source>Tank Size</source>
        <translation type="obsolete">Tamaño</translation>
    </message>
    <message>
        <source>Dose</source>
        <translation type="vanished">Dosis</translation>
    </message>
    <message>
        <source>Wanted ppm</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>%n teaspoons</source>
        <translation>
            <numerusform>%n cucharadita</numerusform>
            <numerusform>%n cucharaditas</numerusform>
        </translation>
    </message>
    <message>
        <source>Fish &amp;&amp; plants</source>
        <translation>Peces &amp;&amp;  plantas</translation>
    </message>
    <message>
        <source>Too much.<byte value="xd"/>
Add water.</source>
        <translation>Demasiado.<byte value="xd"/>
Añada agua.</translation>
    </message>
</context>
</TS>
)");
    file.close();
    QString language;
    QString problem;
    const QList<TsMessage> messages = ReadTs(path, &language, &problem);
    QCOMPARE(problem, QString());
    QCOMPARE(language, QStringLiteral("es"));
    QCOMPARE(messages.size(), 4);
    QCOMPARE(messages[0].source, QStringLiteral("Close"));
    QCOMPARE(messages[0].translations, QStringList{QStringLiteral("Cerrar")});
    QCOMPARE(messages[1].source, QStringLiteral("%n teaspoons"));
    QCOMPARE(messages[1].translations,
             (QStringList{QStringLiteral("%n cucharadita"), QStringLiteral("%n cucharaditas")}));
    QCOMPARE(messages[2].source, QStringLiteral("Fish & plants"));
    QCOMPARE(messages[2].translations, QStringList{QStringLiteral("Peces & plantas")});
    QCOMPARE(messages[3].source, QStringLiteral("Too much. Add water."));
    QCOMPARE(messages[3].translations, QStringList{QStringLiteral("Demasiado. Añada agua.")});
}

void GlossaryTest::translationsHoldTheTerms_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<qint64>("line");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("translations");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("entry"); // the glossary line; 0: no glossary for the language
    const QStringList files = QDir(Sources + QStringLiteral("/translations"))
                                  .entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
    if (files.isEmpty())
        QTest::newRow("no .ts files yet")
            << QString() << qint64(0) << QString() << QStringList() << QString() << -1;
    for (const QString &name : files) {
        QString language;
        QString problem;
        const QList<TsMessage> messages =
            ReadTs(Sources + QStringLiteral("/translations/") + name, &language, &problem);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        if (!GlossaryLanguages().contains(language)) {
            QTest::addRow("%s: no glossary", qPrintable(name))
                << name << qint64(0) << QString() << QStringList() << language << 0;
            continue;
        }
        const Glossary glossary = GlossaryOf(language);
        for (const TsMessage &message : messages)
            for (const GlossaryEntry *entry : glossary.usedIn(message.source))
                QTest::addRow("%s:%lld: %s", qPrintable(name), message.line,
                              qPrintable(entry->english.front()))
                    << name << message.line << message.source << message.translations << language
                    << entry->line;
    }
}

void GlossaryTest::translationsHoldTheTerms() {
    QFETCH(QString, file);
    QFETCH(qint64, line);
    QFETCH(QString, source);
    QFETCH(QStringList, translations);
    QFETCH(QString, language);
    QFETCH(int, entry);
    if (entry < 0)
        QSKIP("no translations/*.ts yet: the guides hold the glossaries meanwhile");
    QVERIFY2(entry != 0, qPrintable(QStringLiteral("%1 is in %2, which has no glossary "
                                                   "translations/glossary_%2.tsv")
                                        .arg(file, language)));
    const Glossary glossary = GlossaryOf(language);
    const auto found = std::find_if(glossary.entries.cbegin(), glossary.entries.cend(),
                                    [entry](const GlossaryEntry &e) { return e.line == entry; });
    QVERIFY(found != glossary.entries.cend());
    for (const QString &translation : translations)
        QVERIFY2(
            found->heldBy(translation),
            qPrintable(QStringLiteral("%1:%2: \"%3\" is translated \"%4\", without any of "
                                      "\"%5\" (glossary line %6)")
                           // In one call, as the texts may hold %1 themselves.
                           .arg(file, QString::number(line), source, translation,
                                found->target.join(QLatin1Char(';')), QString::number(entry))));
}

QTEST_GUILESS_MAIN(GlossaryTest)
#include "tst_glossary.moc"
