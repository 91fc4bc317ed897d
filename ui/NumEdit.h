#pragma once

// The entry field for every number: keeps only text, derives Value from it on every read,
// filters keys as a number is typed, rewrites itself in its format when left and clamps to its
// range. OnChange runs on every change of the text: typed, pasted, or written with setValue.

#include <QLineEdit>
#include <functional>

class TNumEdit : public QLineEdit {
    Q_OBJECT

public:
    // Both limits 0 means no range.
    explicit TNumEdit(QWidget *parent = nullptr, int decimals = 0, long double minValue = 0,
                      long double maxValue = 0);

    // The text as a number; throws Failure("'<text>' is not a valid floating point value").
    long double Value() const;
    // Replaces the text with the value at Decimals places; OnChange runs (as a plain nested call,
    // so a failure in it reaches the caller) only when the text differs.
    void setValue(long double value);

    int Decimals() const { return m_decimals; }
    long double MinValue() const { return m_minValue; }
    long double MaxValue() const { return m_maxValue; }
    // True while the field holds the keyboard input focus.
    bool Focused() const;

    // The change event. Runs inside the failure guard when the change comes from the user.
    std::function<void()> OnChange;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    // The other ways text gets in: the context menu's Paste and the X11 middle-click paste.
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // One typed character under the typing rules; refused ones beep.
    void typeChar(QChar c);
    // Minus: the sign of the exponent when the caret stands after the E, else of the number.
    void toggleSign();
    // Inserts clipboard text in place of the selection when the result reads as a number
    // under the typing rules; otherwise beeps.
    void pasteChecked(bool fromSelection = false);
    // Whether `candidate`, made from the current text by one edit, may stand in the field.
    bool allowedText(const QString &candidate) const;
    void textChangedByUser();

    int m_decimals;
    long double m_minValue;
    long double m_maxValue;
    bool m_writing = false;
};

// One field of a pair in two units follows the other as it is typed in: when `typed` holds the
// keyboard focus, `other` takes its value converted and the result is true. A value written from
// code is not followed, so the pair does not echo back and forth.
bool FollowTyped(const TNumEdit *typed, TNumEdit *other, long double (*convert)(long double));
