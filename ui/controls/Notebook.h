#pragma once

// The window's notebook: tabs at the bottom whose selected caption is bold, and the page keys.

#include <QHash>
#include <QString>
#include <QTabBar>
#include <QTabWidget>

// Tabs whose selected caption is bold. Every tab is measured bold so the row does not shift
// when the selection moves. Where the captions (a translation's) would run past the bar, each tab
// gives up an even share of its blank margin, never any of its caption, so that every tab shows
// whole with no scroll buttons; captions that fit keep the style's margins.
class BoldSelectedTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

    // True while the bar handles a mouse button: a page change then comes from a click, whose
    // tab-click hook has already run.
    bool handlingClick() const { return m_handlingClick; }

protected:
    bool event(QEvent *e) override;
    void changeEvent(QEvent *e) override;
    QSize tabSizeHint(int index) const override;
    void paintEvent(QPaintEvent *) override;

private:
    // How much wider `text` is in the bar's font made bold.
    int boldExtra(const QString &text) const;
    // The tab's width and height as the style makes it, measured bold.
    QSize naturalSize(int index) const;

    bool m_handlingClick = false;
    // boldExtra() and naturalSize() by caption in the current font and style: the bar asks for
    // every tab's size on each layout, each tab's size needs every tab's, and measuring a
    // caption means shaping it.
    mutable QHash<QString, int> m_boldExtra;
    mutable QHash<QString, QSize> m_naturalSize;
};

// The notebook: QTabWidget only lets a subclass install its own tab bar.
class Notebook : public QTabWidget {
public:
    explicit Notebook(QWidget *parent);

    // True while the page changes because a tab was clicked.
    bool changingByClick() const { return m_bar->handlingClick(); }
    // The size a page has once the notebook is laid out, which it is only when first shown: the
    // pages built before then lay their controls out in it.
    QSize pageSize() const;

private:
    BoldSelectedTabBar *m_bar;
};
