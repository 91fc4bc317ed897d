#pragma once

// An INI document that keeps every line it does not own exactly as it came in.
// Section and key look-ups ignore letter case; the first of two equal keys answers.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class IniDocument {
public:
    IniDocument() = default;
    // Parses any bytes: CR LF or LF line ends, an optional UTF-8 byte-order mark, blank and
    // comment lines, lines without "=", blanks around keys and values.
    static IniDocument fromBytes(const QByteArray &bytes);
    // A missing or unreadable file gives an empty document.
    static IniDocument load(const QString &path);
    // For a read-modify-save: a missing file gives an empty document, but a file that exists
    // and cannot be read throws Failure("Unable to write to <full path>"), since saving over it
    // would lose every line the program does not own (the nutrient table among them).
    static IniDocument loadForUpdate(const QString &path);

    QStringList sections() const;
    bool hasSection(const QString &section) const;
    // The keys of a section in file order (first occurrence of each).
    QStringList keys(const QString &section) const;
    // The entries of a section in file order (first occurrence of each key), in one pass.
    std::vector<std::pair<QString, QString>> entries(const QString &section) const;
    // The value of a key, or `fallback` when the section or key is missing.
    QString value(const QString &section, const QString &key, const QString &fallback = {}) const;
    // Writes in place: an existing key keeps its position, a new key goes to the end of its
    // section, a new section to the end of the document.
    void setValue(const QString &section, const QString &key, const QString &value);

    QByteArray toBytes() const;
    // Whole text to a temporary file, then an atomic rename. A refused write throws
    // Failure("Unable to write to <full path>") and leaves the old file as it was.
    void save(const QString &path) const;

private:
    struct Line {
        QByteArray raw;    // the line as read, without its end
        QByteArray ending; // "\r\n", "\n" or empty for a last line without one
        enum Kind { Other, Section, Entry } kind = Other;
        QString name;  // section name or key, trimmed
        QString value; // entry value, trimmed
    };
    QByteArray encode(const QString &text) const;
    QString decode(QByteArrayView bytes) const;
    void terminate(Line &line) const;
    // Index of the first entry line of `key` in `section`, or -1.
    long long find(const QString &section, const QString &key) const;

    std::vector<Line> m_lines;
    bool m_bom = false;
    // Texts are UTF-8 when the whole file is valid UTF-8, else Latin-1 (one byte, one character),
    // so that a file in a legacy 8-bit code page still reads and every byte survives a save.
    bool m_latin1 = false;
    QByteArray m_newline = "\r\n"; // used for lines this document adds
};
