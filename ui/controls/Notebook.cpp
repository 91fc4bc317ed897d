#include "ui/controls/Notebook.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeySequence>
#include <QShortcut>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>

bool BoldSelectedTabBar::event(QEvent *e) {
    const bool click = e->type() == QEvent::MouseButtonPress ||
                       e->type() == QEvent::MouseButtonRelease ||
                       e->type() == QEvent::MouseButtonDblClick;
    if (!click)
        return QTabBar::event(e);
    const bool outer = m_handlingClick;
    m_handlingClick = true;
    const bool handled = QTabBar::event(e);
    m_handlingClick = outer;
    return handled;
}

void BoldSelectedTabBar::changeEvent(QEvent *e) {
    // Before the bar lays its tabs out again in the new font.
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) {
        m_boldExtra.clear();
        m_naturalSize.clear();
    }
    QTabBar::changeEvent(e);
}

int BoldSelectedTabBar::boldExtra(const QString &text) const {
    const auto known = m_boldExtra.constFind(text);
    if (known != m_boldExtra.constEnd())
        return *known;
    QFont bold = font();
    bold.setBold(true);
    const int extra =
        QFontMetrics(bold).horizontalAdvance(text) - fontMetrics().horizontalAdvance(text);
    m_boldExtra.insert(text, extra);
    return extra;
}

QSize BoldSelectedTabBar::naturalSize(int index) const {
    const QString text = tabText(index);
    const auto known = m_naturalSize.constFind(text);
    if (known != m_naturalSize.constEnd())
        return *known;
    const QSize normal = QTabBar::tabSizeHint(index);
    const QSize size(normal.width() + qMax(0, boldExtra(text)), normal.height());
    m_naturalSize.insert(text, size);
    return size;
}

QSize BoldSelectedTabBar::tabSizeHint(int index) const {
    QSize size = naturalSize(index);
    const int room = parentWidget() ? parentWidget()->width() : width();
    int total = 0;
    for (int i = 0; i < count(); ++i)
        total += naturalSize(i).width();
    if (total <= room || room <= 0)
        return size;
    // A few pixels of margin stay on either side of the caption.
    constexpr int Margin = 4;
    const int share = (total - room + count() - 1) / count();
    const int caption = fontMetrics().horizontalAdvance(tabText(index)) + boldExtra(tabText(index));
    size.rwidth() -= qBound(0, share, size.width() - caption - 2 * Margin);
    return size;
}

void BoldSelectedTabBar::paintEvent(QPaintEvent *) {
    QStylePainter painter(this);
    // The selected tab last, so its shape overlaps its neighbours as the style expects.
    const int current = currentIndex();
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < count(); ++i) {
            if ((i == current) != (pass == 1))
                continue;
            QStyleOptionTab option;
            initStyleOption(&option, i);
            painter.drawControl(QStyle::CE_TabBarTabShape, option);
            QFont captionFont = font();
            captionFont.setBold(i == current);
            painter.setFont(captionFont);
            if (option.rect.width() >= naturalSize(i).width()) {
                painter.drawControl(QStyle::CE_TabBarTabLabel, option);
                continue;
            }
            // A tab that gave up some of its margin: the caption centred in the whole tab, at
            // the height the style puts it.
            QRect text = style()->subElementRect(QStyle::SE_TabBarTabText, &option, this);
            text.setLeft(option.rect.left());
            text.setRight(option.rect.right());
            painter.drawItemText(text, Qt::AlignCenter | Qt::TextShowMnemonic, option.palette,
                                 option.state & QStyle::State_Enabled, option.text,
                                 QPalette::WindowText);
        }
    }
}

QSize Notebook::pageSize() const {
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this).size();
}

Notebook::Notebook(QWidget *parent) : QTabWidget(parent), m_bar(new BoldSelectedTabBar(this)) {
    setTabBar(m_bar);
    // Ctrl+Tab and Ctrl+Shift+Tab are the tab widget's own; Ctrl+PgDn and Ctrl+PgUp, the
    // other page keys desktop users know, are not. As shortcuts they work from every page,
    // the chart included, whose view would otherwise take Page Up and Down for itself.
    const auto step = [this](int by) {
        if (count() > 0)
            setCurrentIndex((currentIndex() + by + count()) % count());
    };
    new QShortcut(
        QKeySequence(Qt::CTRL | Qt::Key_PageDown), this, this, [step] { step(1); },
        Qt::WidgetWithChildrenShortcut);
    new QShortcut(
        QKeySequence(Qt::CTRL | Qt::Key_PageUp), this, this, [step] { step(-1); },
        Qt::WidgetWithChildrenShortcut);
}
