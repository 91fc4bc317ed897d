// What the widget test programs share: the failures and beeps the program would show the user,
// collected instead, and the main window started on a settings file of the test's own and
// driven with real mouse clicks and key presses.

#pragma once

#include "ui/FindControl.h"
#include "ui/MainWindow.h"
#include "ui/Platform.h"
#include "ui/Style.h"
#include "ui/controls/LinkLabel.h"
#include "ui/controls/NumEdit.h"
#include "ui/pages/AboutPage.h"

#include <QAbstractButton>
#include <QByteArray>
#include <QFile>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <memory>
#include <vector>

// The notebook's pages, numbered as the window numbers them.
constexpr int NutrientTab = Style::NutrientPageIndex;
constexpr int CO2Tab = Style::CO2PageIndex;
constexpr int ChartTab = Style::ChartPageIndex;
constexpr int PreferencesTab = Style::PreferencesPageIndex;
constexpr int AboutTab = Style::AboutPageIndex;
constexpr int LinksTab = Style::LinksPageIndex;

// Alt+key in `window`, as a user reaches a field by its caption's underlined letter or presses a
// button by its own. A button's mnemonic clicks it once its press has been shown: this waits
// for that.
inline void AltKey(QWidget *window, Qt::Key key) {
    QTest::keyClick(window, key, Qt::AltModifier);
    QPointer<QAbstractButton> pressed;
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        if (button->isDown())
            pressed = button;
    if (pressed)
        QVERIFY(QTest::qWaitFor([&pressed] { return !pressed || !pressed->isDown(); }));
}

// Failure messages and beeps, collected for the test to check instead of a message box or a
// sound. Call collectPlatformReports() from init() and stopCollecting() from cleanup().
class PlatformReports {
protected:
    void collectPlatformReports() {
        m_failures.clear();
        m_beeps = 0;
        Platform::SetFailureReporter([this](const QString &message) { m_failures << message; });
        Platform::SetBeeper([this] { ++m_beeps; });
    }

    static void stopCollecting() {
        Platform::SetFailureReporter({});
        Platform::SetBeeper({});
    }

    QStringList m_failures;
    int m_beeps = 0;
};

// The main window in a fresh temporary directory of its own. Call setUpWindowFixture() from
// init() and tearDownWindowFixture() from cleanup().
class WindowFixture : public PlatformReports {
protected:
    void setUpWindowFixture() {
        collectPlatformReports();
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void tearDownWindowFixture() {
        // The window goes first: what it reports while closing is still collected.
        m_form.reset();
        m_dir.reset();
        stopCollecting();
    }

    QString settingsPath() const { return m_dir->filePath(QStringLiteral("mossgrove.ini")); }

    void writeSettings(const QByteArray &ini) {
        QFile file(settingsPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ini);
        file.close();
    }

    // The window as the program starts it in `directory`, shown and active, with every page
    // built as it is when first shown, so that a test reaches any control by its name.
    void startIn(const QString &directory) {
        m_form = std::make_unique<MainWindow>(directory);
        m_form->show();
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        for (const Style::PageEntry &page : Style::Pages)
            m_form->page(page.id);
    }

    void startWindow() { startIn(m_dir->path()); }

    void startWindow(const QByteArray &ini) {
        writeSettings(ini);
        startWindow();
    }

    // A click on the notebook tab, whether or not the page is shown already.
    void clickTabBar(int index) {
        QTabBar *tabs = find<QTabWidget>(*m_form, "OvcNotebook1")->tabBar();
        QVERIFY(tabs);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    }

    // A click on the notebook tab that must bring its page up.
    void clickTab(int index) {
        clickTabBar(index);
        QCOMPARE(find<QTabWidget>(*m_form, "OvcNotebook1")->currentIndex(), index);
    }

    // The favourite links, RzURLLabel2 to RzURLLabel9, in the page's order.
    std::vector<TLinkLabel *> favouriteLinks() {
        std::vector<TLinkLabel *> links;
        for (int i = 2; i <= 9; ++i)
            links.push_back(
                find<TLinkLabel>(*m_form, ("RzURLLabel" + QByteArray::number(i)).constData()));
        return links;
    }

    static void clickOn(QWidget *widget) {
        QTest::mouseClick(widget, Qt::LeftButton, {},
                          QPoint(widget->width() / 2, widget->height() / 2));
    }

    // Clears the field with Backspace and types the text, as a user would.
    static void typeInto(TNumEdit *edit, const QString &text) {
        clickOn(edit);
        QTest::keyClick(edit, Qt::Key_End);
        for (qsizetype i = edit->text().size(); i > 0; --i)
            QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_form;
};
