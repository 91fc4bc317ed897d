#pragma once

// The guide page read inside the program: a window of its own beside the main window, so the
// guide needs no web browser. Its web links still go to the desktop's browser. One window per
// owner, made on first use and shown again afterwards; Esc or its Close button closes it.

#include <QString>
#include <QWidget>

class QPushButton;
class QTextBrowser;
class QUrl;

class TGuideWindow : public QWidget {
    Q_OBJECT

public:
    // Shows the guide at `path` in `owner`'s guide window, making it on first use, and brings
    // it to the front. A guide that cannot be read throws Failure naming the file; the window
    // is then left as it was.
    static TGuideWindow *Open(QWidget *owner, const QString &path);

    // The page shown, for a reader of the window and the tests.
    QTextBrowser *browser() const { return m_browser; }
    QString path() const { return m_path; }

private:
    explicit TGuideWindow(QWidget *owner);
    // Reads the page at `path` into the browser; throws Failure as Open says.
    void load(const QString &path);
    void openLink(const QUrl &url);

    QTextBrowser *m_browser = nullptr;
    QPushButton *m_close = nullptr;
    QString m_path;
};
