#include "ui/Layout.h"

#include "core/failure.h"
#include "ui/Accessibility.h"
#include "ui/Platform.h"
#include "ui/controls/ColorButton.h"
#include "ui/controls/GroupFrame.h"
#include "ui/controls/LinkLabel.h"
#include "ui/controls/NumEdit.h"
#include "ui/controls/RaisedLabel.h"
#include "ui/controls/ResultEdit.h"
#include "ui/pages/Page.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QtMath>
#include <algorithm>
#include <vector>

namespace Layout {

namespace {

constexpr int DropDownItemHeight = 14;

// A drop-down's items are 14 pixels high, whatever the style would make them.
class FixedHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), DropDownItemHeight);
    }
};

class Builder {
public:
    Builder(Page &owner, const std::optional<QFont> &font)
        : m_owner(owner), m_page(owner.widget()), m_font(font) {}

    void build(const Row &row) {
        QWidget *const parent = parentOf(row);
        QWidget *control = nullptr;
        switch (row.kind) {
        case Kind::Group:
            control = placed(row, named(row, new GroupFrame(caption(row), parent)));
            break;
        case Kind::Bevel:
            control = bevel(row, parent);
            break;
        case Kind::Label:
            control = label(row, parent);
            break;
        case Kind::Title:
            control = kept(row, placed(row, named(row, new TRaisedLabel(caption(row), parent))));
            break;
        case Kind::Picture:
            control = picture(row, parent);
            break;
        case Kind::Link:
            control = link(row, parent);
            break;
        case Kind::Number:
            control = number(row, parent);
            break;
        case Kind::Result:
            control = result(row, parent);
            break;
        case Kind::DropDown:
            control = dropDown(row, parent);
            break;
        case Kind::Radio:
            control = radio(row, parent);
            break;
        case Kind::ColourButton:
            control = colourButton(row, parent);
            break;
        case Kind::Button:
            control = button(row, parent);
            break;
        }
        if (row.description)
            control->setAccessibleDescription(shown(row.description));
        if (row.tip)
            control->setToolTip(shown(row.tip));
        if (row.hidden)
            control->hide();
        if (row.tab > 0)
            m_tabOrder.emplace_back(row.tab, control);
        m_built.emplace_back(&row, control);
    }

    // A caption the translation in force makes too long for its place grows into free space on
    // the page, in this order: wider to the right, wider to the left, moved left off the control
    // it runs into, wrapped onto free lines below (a label), wrapped and wider to the left. The
    // font stays. An untranslated caption, as every English one, keeps its place exactly as the
    // table gives it; so does one that finds no room, which the fit check of the translations then
    // names.
    void fitTranslated() {
        for (const auto &[row, control] : m_built) {
            using enum Kind;
            if (!row->caption || !(row->kind == Label || row->kind == Radio ||
                                   row->kind == Button || row->kind == Link))
                continue;
            const QString source = QString::fromUtf8(row->caption);
            if (caption(*row) == source)
                continue;
            fitCaption(*row, control, source);
        }
    }

    // In the rows' Tab order, each control after the one before it.
    void chainTabOrder() {
        std::stable_sort(m_tabOrder.begin(), m_tabOrder.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        for (std::size_t i = 1; i < m_tabOrder.size(); ++i)
            QWidget::setTabOrder(m_tabOrder[i - 1].second, m_tabOrder[i].second);
    }

private:
    // A text of the tables as the user reads it: through the translation in force, in the
    // context of the page class whose table marks it.
    QString shown(const char *text) const {
        return QCoreApplication::translate(m_owner.metaObject()->className(), text);
    }
    QString caption(const Row &row) const { return shown(row.caption); }

    // The control an earlier row built under `name`. A table naming none is a fault in the
    // table, refused in every build rather than giving a wrong parent or a null control.
    QWidget *find(const Row &row, const char *name) const {
        auto *control = m_page->findChild<QWidget *>(QString::fromLatin1(name));
        if (!control)
            throw Failure(QStringLiteral("Layout row %1 names %2, which no row before it built.")
                              .arg(QLatin1String(row.name), QLatin1String(name)));
        return control;
    }

    QWidget *parentOf(const Row &row) const { return row.parent ? find(row, row.parent) : m_page; }

    // The row's font, else the page's; none when neither is given.
    std::optional<QFont> fontOf(const Row &row) const {
        if (row.font.family)
            return Style::PixelFont(QString::fromLatin1(row.font.family), row.font.pixels,
                                    row.font.bold);
        return m_font;
    }

    // The object name and the font every control takes first.
    template <class Control> Control *named(const Row &row, Control *control) const {
        control->setObjectName(QString::fromLatin1(row.name));
        if (const std::optional<QFont> font = fontOf(row))
            control->setFont(*font);
        return control;
    }

    template <class Control> Control *placed(const Row &row, Control *control) const {
        control->setGeometry(row.place);
        return control;
    }

    // At the place's top left, as large as its caption; beside another control when the row
    // says so.
    template <class Control> Control *fitted(const Row &row, Control *control) const {
        QPoint at = row.place.topLeft();
        if (row.beside)
            at.rx() += find(row, row.beside)->geometry().right() + 1;
        control->move(at);
        fitToCaption(control);
        return control;
    }

    // The size adjustSize() gives a plain one-line caption, measured once: QLabel's size hint
    // lays the text out three times (twice more for its minimum size), and where a text
    // document lays it out (a label that takes the focus, as a link does) twice each time. A
    // plain caption is measured as QLabel measures it: on a 2000 pixel wide line without its
    // centring flags, or in a document set up as QLabel sets up its own. A caption QLabel would
    // measure otherwise (rich or selectable text, a margin, indent, frame or minimum size, a
    // mnemonic, right-to-left text) is left to adjustSize().
    // Saves 7.4 M instructions (5.8 %) with every page built, the first frame the same; guarded
    // by tst_window captionsAsLargeAsTheirText.
    static void fitToCaption(QLabel *label) {
        label->ensurePolished();
        const QString text = label->text();
        const bool plain = label->textFormat() == Qt::PlainText ||
                           (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(text));
        const bool selectable = label->textInteractionFlags() &
                                (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        if (!plain || selectable || label->wordWrap() || label->margin() != 0 ||
            label->indent() >= 0 || label->frameWidth() != 0 ||
            !label->contentsMargins().isNull() || !label->minimumSize().isNull() ||
            text.contains(QLatin1Char('&')) || text.isRightToLeft()) {
            label->adjustSize();
            return;
        }
        if (label->focusPolicy() == Qt::NoFocus) {
            const int flags = QStyle::visualAlignment(Qt::LeftToRight, label->alignment()) &
                              ~(Qt::AlignVCenter | Qt::AlignHCenter);
            label->resize(label->fontMetrics().boundingRect(0, 0, 2000, 2000, flags, text).size());
            return;
        }
        QTextDocument document;
        document.setUndoRedoEnabled(false);
        document.setDefaultFont(label->font());
        QTextOption option = document.defaultTextOption();
        option.setAlignment(label->alignment());
        option.setWrapMode(QTextOption::ManualWrap);
        document.setDefaultTextOption(option);
        document.setDocumentMargin(0);
        document.setPlainText(text);
        const QSizeF size = document.size();
        label->resize(qCeil(size.width()), qCeil(size.height()));
    }

    // Stores `control` in the page's member of the row, when it names one of that type.
    template <class Control> Control *kept(const Row &row, Control *control) const {
        if (const auto *member = std::get_if<Slot<Control>>(&row.field))
            m_owner.**member = control;
        else
            Q_ASSERT(std::holds_alternative<std::monostate>(row.field));
        return control;
    }

    // Named for a screen reader by the caption beside it or by the row's spoken name.
    template <class Control> Control *spoken(const Row &row, Control *control) const {
        // The label is looked for among the control's siblings, where a reader looks for it.
        if (row.label && !control->parentWidget()->template findChild<QLabel *>(
                             QString::fromLatin1(row.label), Qt::FindDirectChildrenOnly))
            throw Failure(QStringLiteral("Layout row %1 is labelled by %2, which is no label "
                                         "built before it beside it.")
                              .arg(QLatin1String(row.name), QLatin1String(row.label)));
        Accessibility::NameField(control, row.label);
        if (row.spoken)
            control->setAccessibleName(shown(row.spoken));
        return control;
    }

    // The handler as a slot: a failure in it is reported, never thrown into Qt.
    auto guarded(const Row &row) const {
        return [&owner = m_owner, handler = row.handler] {
            Platform::Guarded([&owner, handler] { (owner.*handler)(); });
        };
    }

    QFrame *bevel(const Row &row, QWidget *parent) const {
        auto *frame = new QFrame(parent);
        frame->setObjectName(QString::fromLatin1(row.name));
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        frame->setLineWidth(1);
        return placed(row, frame);
    }

    QLabel *label(const Row &row, QWidget *parent) const {
        auto *label = named(row, new QLabel(caption(row), parent));
        if (row.colour.isValid())
            Style::SetTextColour(label, row.colour);
        if (row.place.isEmpty())
            return kept(row, fitted(row, label));
        label->setWordWrap(!row.oneLine);
        label->setAlignment(row.align ? row.align : Qt::AlignLeft | Qt::AlignTop);
        return kept(row, placed(row, label));
    }

    QLabel *picture(const Row &row, QWidget *parent) const {
        auto *picture = named(row, new QLabel(parent));
        picture->setAlignment(Qt::AlignCenter);
        return spoken(row, kept(row, placed(row, picture)));
    }

    // Underlined in whatever font it takes.
    TLinkLabel *link(const Row &row, QWidget *parent) const {
        const QString address = QString::fromUtf8(row.address);
        auto *link = new TLinkLabel(row.caption ? caption(row) : address, address, parent);
        link->setObjectName(QString::fromLatin1(row.name));
        if (std::optional<QFont> font = fontOf(row)) {
            font->setUnderline(true);
            link->setFont(*font);
        }
        if (row.colour.isValid())
            link->setLinkColor(row.colour);
        if (row.align)
            link->setAlignment(row.align);
        return kept(row, row.place.isEmpty() ? fitted(row, link) : placed(row, link));
    }

    TNumEdit *number(const Row &row, QWidget *parent) const {
        auto *edit = kept(
            row, placed(row, named(row, new TNumEdit(parent, row.decimals, row.min, row.max))));
        edit->setUnit(row.unit);
        edit->setFractions(row.fractions);
        edit->setNonNegative(row.nonNegative);
        if (row.handler)
            edit->OnChange = [&owner = m_owner, handler = row.handler] { (owner.*handler)(); };
        edit->setValue(row.design);
        return spoken(row, edit);
    }

    TResultEdit *result(const Row &row, QWidget *parent) const {
        auto *result = placed(row, named(row, new TResultEdit(parent)));
        if (row.caption)
            result->setText(caption(row));
        return spoken(row, kept(row, result));
    }

    QComboBox *dropDown(const Row &row, QWidget *parent) const {
        auto *combo = named(row, new QComboBox(parent));
        combo->setEditable(false);
        combo->setItemDelegate(new FixedHeightDelegate(combo));
        kept(row, placed(row, combo));
        QObject::connect(combo, &QComboBox::activated, &m_owner,
                         [handler = guarded(row)](int) { handler(); });
        return spoken(row, combo);
    }

    // The check it starts with is not a change: it is given before the handler is connected.
    QRadioButton *radio(const Row &row, QWidget *parent) const {
        auto *radio = kept(row, placed(row, named(row, new QRadioButton(caption(row), parent))));
        if (row.design != 0)
            radio->setChecked(true);
        QObject::connect(radio, &QRadioButton::toggled, &m_owner,
                         [handler = guarded(row)](bool checked) {
                             if (checked)
                                 handler();
                         });
        return spoken(row, radio);
    }

    TColorButton *colourButton(const Row &row, QWidget *parent) const {
        auto *button = placed(row, named(row, new TColorButton(caption(row), parent)));
        button->setSpokenName(shown(row.spoken));
        kept(row, button);
        QObject::connect(button, &QPushButton::clicked, &m_owner, guarded(row));
        button->setColor(static_cast<quint32>(row.design));
        return button;
    }

    QPushButton *button(const Row &row, QWidget *parent) const {
        auto *button = kept(row, placed(row, named(row, new QPushButton(caption(row), parent))));
        if (row.description)
            button->setToolTip(shown(row.description));
        QObject::connect(button, &QPushButton::clicked, &m_owner, guarded(row));
        return spoken(row, button);
    }

    // The place the control would have with its English caption.
    QRect englishPlace(const Row &row, QWidget *control, const QString &source) const {
        if (!row.place.isEmpty())
            return control->geometry();
        const QFontMetrics metrics(control->font());
        return QRect(control->pos(), metrics.boundingRect(0, 0, 2000, 2000, 0, source).size());
    }

    // Whether `place` is free for the control: inside its parent, clear of every sibling but a
    // frame drawn around it; one its English place runs into by design it may run into no more.
    static bool isFree(QWidget *control, const QRect &place, const QRect &english) {
        QWidget *parent = control->parentWidget();
        if (!parent->rect().contains(place))
            return false;
        for (QObject *o : parent->children()) {
            auto *sibling = qobject_cast<QWidget *>(o);
            if (!sibling || sibling == control || sibling->isWindow())
                continue;
            const QRect other = sibling->geometry();
            const auto area = [](const QRect &r) {
                return r.isEmpty() ? 0 : r.width() * r.height();
            };
            if (area(other & place) <= area(other & english))
                continue;
            const bool frame = qobject_cast<QGroupBox *>(sibling) ||
                               QByteArray(sibling->metaObject()->className()) == "QFrame";
            if (!(frame && other.contains(place)))
                return false;
        }
        return true;
    }

    // How far the control's line is free to the left and the right of `place`, two pixels off
    // the nearest sibling on that line (or four off the parent's edge).
    static std::pair<int, int> freeSpan(QWidget *control, const QRect &place,
                                        const QRect &english) {
        constexpr int Gap = 2;
        QWidget *parent = control->parentWidget();
        int left = 4, right = parent->width() - 4;
        for (QObject *o : parent->children()) {
            auto *sibling = qobject_cast<QWidget *>(o);
            if (!sibling || sibling == control || sibling->isWindow())
                continue;
            const QRect other = sibling->geometry();
            if (other.intersects(english) || other.bottom() < place.top() ||
                other.top() > place.bottom() || other.contains(place))
                continue;
            if (other.left() > english.left())
                right = std::min(right, other.left() - Gap - 1);
            else
                left = std::max(left, other.right() + Gap + 1);
        }
        return {left, right};
    }

    void fitCaption(const Row &row, QWidget *control, const QString &source) const {
        auto *label = qobject_cast<QLabel *>(control);
        const QRect at = control->geometry();
        const QRect english = englishPlace(row, control, source);
        const int wide = label && label->wordWrap() ? at.width() : control->sizeHint().width();
        const bool fits =
            (label && label->wordWrap() ? label->heightForWidth(at.width()) <= at.height()
                                        : wide <= at.width()) &&
            isFree(control, at, english);
        if (fits)
            return;
        const auto [left, right] = freeSpan(control, at, english);
        const bool wraps = label && label->wordWrap();
        if (!wraps) {
            // Wider to the right, wider to the left, or moved left off the sibling it runs into.
            const int width = std::max(wide, at.width());
            for (const QRect &place : {QRect(at.left(), at.top(), width, at.height()),
                                       QRect(at.right() + 1 - width, at.top(), width, at.height()),
                                       QRect(right + 1 - width, at.top(), width, at.height())}) {
                if (isFree(control, place, english)) {
                    control->setGeometry(place);
                    return;
                }
            }
        }
        if (!label || row.kind != Kind::Label)
            return;
        // Wrapped within its own width onto free lines below, then within the line's free width
        // to the right, then to the left too.
        label->setWordWrap(true);
        for (const auto &[from, to] : {std::pair{at.left(), at.right()},
                                       std::pair{at.left(), right}, std::pair{left, right}}) {
            const int w = to + 1 - from;
            if (w <= 0)
                continue;
            const QRect place(from, at.top(), w, std::max(at.height(), label->heightForWidth(w)));
            if (isFree(control, place, english) && label->heightForWidth(w) <= place.height()) {
                control->setGeometry(place);
                return;
            }
        }
        label->setWordWrap(wraps);
    }

    Page &m_owner;
    QWidget *const m_page;
    const std::optional<QFont> &m_font;
    std::vector<std::pair<int, QWidget *>> m_tabOrder;
    std::vector<std::pair<const Row *, QWidget *>> m_built;
};

} // namespace

void Build(Page &owner, std::span<const Row> rows, const std::optional<QFont> &font) {
    Builder builder(owner, font);
    for (const Row &row : rows)
        builder.build(row);
    builder.fitTranslated();
    builder.chainTabOrder();
}

} // namespace Layout
