#include "ui/NumEdit.h"

#include "core/failure.h"
#include "core/numeric.h"
#include "ui/Platform.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QScopedValueRollback>

#include <cmath>

namespace {

QString DecimalPoint() {
    return QLocale().decimalPoint();
}

bool IsDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The parts of a field text as far as it is typed: [-] digits [separator digits] [E [-] digits].
struct Parts {
    bool ok = false;
    int mantissaDigits = 0;
    int fractionDigits = 0;
};

Parts Split(const QString &text, const QString &sep) {
    const ScannedNumber n = ScanNumber(text, NumberGrammar::Typing(sep));
    return {n.complete, n.integerDigits + n.fractionDigits, n.fractionDigits};
}

} // namespace

TNumEdit::TNumEdit(QWidget *parent, int decimals, long double minValue, long double maxValue)
    : QLineEdit(parent), m_decimals(decimals), m_minValue(minValue), m_maxValue(maxValue) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Every way in is filtered by hand; dropped text and input-method composition are not
    // numbers anyone types.
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    connect(this, &QLineEdit::textChanged, this, [this] { textChangedByUser(); });
}

long double TNumEdit::Value() const {
    return ParseFieldValue(text(), QLocale());
}

void TNumEdit::setValue(long double value) {
    const QString formatted = FormatFixed(value, m_decimals, DecimalPoint());
    if (formatted == text())
        return;
    {
        QScopedValueRollback<bool> writing(m_writing, true);
        setText(formatted);
    }
    // Called directly, not through a signal: a failure in the handler ends the caller too.
    if (OnChange)
        OnChange();
}

bool TNumEdit::Focused() const {
    return hasFocus();
}

bool FollowTyped(const TNumEdit *typed, TNumEdit *other, long double (*convert)(long double)) {
    if (!typed->Focused())
        return false;
    other->setValue(convert(typed->Value()));
    return true;
}

void TNumEdit::textChangedByUser() {
    if (m_writing || !OnChange)
        return;
    const std::function<void()> handler = OnChange;
    Platform::Guarded(handler);
}

bool TNumEdit::allowedText(const QString &candidate) const {
    const QString sep = DecimalPoint();
    const Parts now = Split(text(), sep);
    const Parts next = Split(candidate, sep);
    if (!next.ok)
        return false;
    if (m_decimals == 0 && candidate.contains(sep))
        return false;
    // The fraction never grows past Decimals digits.
    return next.fractionDigits <= m_decimals || next.fractionDigits <= now.fractionDigits;
}

void TNumEdit::typeChar(QChar c) {
    if (c == QLatin1Char('-')) {
        toggleSign();
        return;
    }
    const QString sep = DecimalPoint();
    QString inserted;
    if (IsDigit(c))
        inserted = c;
    else if (c == QLatin1Char('e') || c == QLatin1Char('E'))
        inserted = QStringLiteral("E");
    else if (m_decimals > 0 && QString(c) == sep)
        inserted = sep;
    else {
        Platform::Beep();
        return;
    }

    const QString current = text();
    const int selStart = hasSelectedText() ? selectionStart() : cursorPosition();
    const int selLength = hasSelectedText() ? int(selectedText().size()) : 0;
    QString rest = current;
    rest.remove(selStart, selLength);
    int pos = selStart;
    // A digit typed in front of a minus sign belongs behind it.
    if (IsDigit(c) && pos < rest.size() && rest[pos] == QLatin1Char('-') &&
        (pos == 0 || rest[pos - 1] == QLatin1Char('E')))
        ++pos;
    // A separator with no digit before it gets a leading zero, so the text stays readable.
    if (inserted == sep) {
        const QStringView before = QStringView(rest).left(pos);
        bool digitBefore = false;
        for (QChar ch : before)
            digitBefore = digitBefore || IsDigit(ch);
        if (!digitBefore)
            inserted.prepend(QLatin1Char('0'));
    }
    QString candidate = rest;
    candidate.insert(pos, inserted);
    if (!allowedText(candidate)) {
        Platform::Beep();
        return;
    }
    // Through QLineEdit's own editing so undo keeps working.
    if (pos == selStart) {
        insert(inserted);
    } else {
        if (selLength > 0)
            del();
        setCursorPosition(pos);
        insert(inserted);
    }
}

void TNumEdit::toggleSign() {
    const QString current = text();
    const int caret = cursorPosition();
    const int e = int(current.indexOf(QLatin1Char('E')));
    const int signPos = (e >= 0 && caret > e) ? e + 1 : 0;
    deselect();
    if (signPos < current.size() && current[signPos] == QLatin1Char('-')) {
        setSelection(signPos, 1);
        del();
        setCursorPosition(caret > signPos ? caret - 1 : caret);
    } else {
        setCursorPosition(signPos);
        insert(QStringLiteral("-"));
        setCursorPosition(caret + 1);
    }
}

void TNumEdit::pasteChecked(bool fromSelection) {
    if (isReadOnly())
        return;
    QString pasted = QGuiApplication::clipboard()->text(fromSelection ? QClipboard::Selection
                                                                      : QClipboard::Clipboard);
    pasted = pasted.trimmed();
    pasted.replace(QLatin1Char('e'), QLatin1Char('E'));
    const int selStart = hasSelectedText() ? selectionStart() : cursorPosition();
    const int selLength = hasSelectedText() ? int(selectedText().size()) : 0;
    QString candidate = text();
    candidate.replace(selStart, selLength, pasted);
    bool readable = !pasted.isEmpty() && allowedText(candidate);
    if (readable) {
        try {
            ParseFieldValue(candidate, QLocale());
        } catch (...) {
            readable = false;
        }
    }
    if (!readable) {
        Platform::Beep();
        return;
    }
    if (selLength > 0)
        setSelection(selStart, selLength);
    else
        setCursorPosition(selStart);
    insert(pasted);
}

void TNumEdit::keyPressEvent(QKeyEvent *event) {
    if (event->matches(QKeySequence::Paste)) {
        pasteChecked();
        event->accept();
        return;
    }
    QString typed = event->text();
    // The keypad's decimal key gives the locale's separator whatever the keyboard layout says.
    if ((event->modifiers() & Qt::KeypadModifier) &&
        (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma))
        typed = DecimalPoint();
    const Qt::KeyboardModifiers mods =
        event->modifiers() &
        (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    // Ctrl and Ctrl+Shift combinations are shortcuts; anything else with printable text would
    // be inserted by QLineEdit, so it goes through the typing rules instead.
    const bool shortcut =
        mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier);
    if (typed.isEmpty() || shortcut || !typed.at(0).isPrint()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    for (QChar c : typed)
        typeChar(c);
}

void TNumEdit::inputMethodEvent(QInputMethodEvent *event) {
    event->accept();
    for (QChar c : event->commitString())
        typeChar(c);
}

void TNumEdit::contextMenuEvent(QContextMenuEvent *event) {
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction *action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-paste")) {
            disconnect(action, &QAction::triggered, this, nullptr);
            connect(action, &QAction::triggered, this, [this] { pasteChecked(); });
        }
    }
    menu->popup(event->globalPos());
}

void TNumEdit::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        event->accept();
        pasteChecked(true);
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TNumEdit::focusOutEvent(QFocusEvent *event) {
    QLineEdit::focusOutEvent(event);
    // A message box, a menu or another window taking the focus is not leaving the field.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;

    long double value = 0;
    bool readable = false;
    Platform::Guarded([&] {
        value = Value();
        // Numbers are kept and saved as doubles; one beyond their range is not a number the
        // field can hold.
        if (!std::isfinite(static_cast<double>(value)))
            throw Failure(QStringLiteral("'%1' is not a valid floating point value").arg(text()));
        readable = true;
    });
    if (!readable) {
        // Back into the field so the text can be put right.
        setFocus(Qt::OtherFocusReason);
        return;
    }
    const bool ranged = m_minValue != 0 || m_maxValue != 0;
    if (ranged && (value < m_minValue || value > m_maxValue)) {
        const long double limit = value < m_minValue ? m_minValue : m_maxValue;
        Platform::Guarded([&] { setValue(limit); });
        Platform::Beep();
        setFocus(Qt::OtherFocusReason);
        return;
    }
    Platform::Guarded([&] { setValue(value); });
}
