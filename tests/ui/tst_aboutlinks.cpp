// The About and Links pages: the photograph decoded by libjpeg (and damaged pictures refused
// without ending the program), the raised titles, and every link clicked with the mouse.

#include "windowfixture.h"

#include "core/failure.h"
#include "ui/JpegImage.h"
#include "ui/LinkLabel.h"
#include "ui/Platform.h"
#include "ui/RaisedLabel.h"
#include "ui/Unit1.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QUrl>
#include <QtTest>

namespace {

constexpr int AboutPage = 4;
constexpr int LinksPage = 5;
constexpr int PageWidth = 569;
constexpr const char *Schemes[] = {"http", "https", "file"};

QByteArray shippedPhoto() {
    QFile file(qEnvironmentVariable("VERDANTIDE_ASSETS") + QStringLiteral("/aquarium.jpg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Counts the pixels of `image` close to `colour`.
int pixelsNear(const QImage &image, const QColor &colour, int tolerance = 40) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) +
                    qAbs(c.blue() - colour.blue()) <=
                tolerance)
                ++count;
        }
    return count;
}

} // namespace

class AboutLinksTest : public QObject, private WindowFixture {
    Q_OBJECT

public slots:
    // Stands in for the desktop's browser and file viewer.
    void openUrl(const QUrl &url) { m_opened << url; }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void shippedPhotoDecodes();
    void damagedPhotoIsRefused_data();
    void damagedPhotoIsRefused();
    void aboutPageShowsTitlePictureAndNotice();
    void linkOpensItsAddressAndTurnsPurple_data();
    void linkOpensItsAddressAndTurnsPurple();
    void linksPageFitsAndPointsAtReferences();

private:
    QList<QUrl> m_opened;
};

void AboutLinksTest::initTestCase() {
    Platform::InstallFontSubstitutions();
    for (const char *scheme : Schemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "openUrl");
}

void AboutLinksTest::cleanupTestCase() {
    for (const char *scheme : Schemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void AboutLinksTest::init() {
    setUpWindowFixture();
    m_opened.clear();
}

void AboutLinksTest::cleanup() {
    tearDownWindowFixture();
}

void AboutLinksTest::shippedPhotoDecodes() {
    const QByteArray data = shippedPhoto();
    QVERIFY(!data.isEmpty());
    const QImage image = JpegImage::Decode(data);
    QCOMPARE(image.size(), QSize(350, 154));
    // A colour picture: water above is bluer than the gravel below.
    const QColor top = image.pixelColor(175, 20);
    const QColor bottom = image.pixelColor(175, 150);
    QVERIFY(top.blue() > top.red());
    QVERIFY(bottom.red() > bottom.blue());
}

void AboutLinksTest::damagedPhotoIsRefused_data() {
    QTest::addColumn<QByteArray>("data");
    const QByteArray photo = shippedPhoto();
    QTest::newRow("cut in the picture data") << photo.left(photo.size() / 2);
    QTest::newRow("cut just before the end marker") << photo.left(photo.size() - 2);
    QTest::newRow("cut in the header") << photo.left(120);
    QTest::newRow("start marker only") << photo.left(2);
    QTest::newRow("not a JPEG") << QByteArrayLiteral("\x89PNG\r\n\x1a\n not a jpeg at all");
    QTest::newRow("empty") << QByteArray();
    QByteArray scrambled = photo;
    // Overwrite a stretch of the entropy-coded data with markers that cannot be there.
    for (qsizetype i = photo.size() / 2; i < photo.size() / 2 + 64; i += 2) {
        scrambled[i] = char(0xFF);
        scrambled[i + 1] = char(0xD9 - (i % 3));
    }
    QTest::newRow("scrambled picture data") << scrambled;
}

void AboutLinksTest::damagedPhotoIsRefused() {
    QFETCH(QByteArray, data);
    // The program would have ended inside libjpeg had the error not been turned into a Failure.
    try {
        const QImage image = JpegImage::Decode(data);
        QFAIL(qPrintable(QStringLiteral("decoded %1 x %2").arg(image.width()).arg(image.height())));
    } catch (const Failure &failure) {
        QVERIFY(!failure.message().isEmpty());
    }
    // The decoder is still usable afterwards.
    QCOMPARE(JpegImage::Decode(shippedPhoto()).size(), QSize(350, 154));
}

void AboutLinksTest::aboutPageShowsTitlePictureAndNotice() {
    startWindow();
    QCOMPARE(m_form->OvcNotebook1->currentIndex(), AboutPage);
    QCOMPARE(m_form->EsLabel1->text(), QStringLiteral("Verdantide"));
    QCOMPARE(m_form->EsLabel1->geometry(), QRect(0, 1, 569, 35));
    // Navy ground, blue caption, and the light of the raised edge.
    const QImage title = m_form->EsLabel1->grab().toImage();
    QVERIFY(pixelsNear(title, QColor(0, 0, 128), 0) > title.width() * title.height() / 2);
    QVERIFY(pixelsNear(title, QColor(0, 0, 255), 30) > 100);
    QVERIFY(pixelsNear(title, QColor(230, 230, 255), 60) > 20);

    // The picture compiled into the program, centred in its frame.
    QCOMPARE(m_form->Image1->geometry(), QRect(0, 38, 569, 156));
    QCOMPARE(m_form->Image1->pixmap().size(), QSize(350, 154));
    const QImage frame = m_form->Image1->grab().toImage();
    QCOMPARE(frame.pixelColor(284, 78), m_form->Image1->pixmap().toImage().pixelColor(175, 77));

    QVERIFY(!m_form->lblCredits->text().isEmpty());
    QCOMPARE(m_form->lblCredits->text(), TForm1::CreditsText());
    QVERIFY(m_form->lblCredits->wordWrap());
    // The notice fits its box.
    QVERIFY(m_form->lblCredits->heightForWidth(m_form->lblCredits->width()) <=
            m_form->lblCredits->height());
    QVERIFY(m_failures.isEmpty());
}

void AboutLinksTest::linkOpensItsAddressAndTurnsPurple_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected"); // empty: the guide beside the program
    QTest::newRow("Fernlight") << AboutPage << "RzURLLabel1" << QString();
    for (int i = 2; i <= 9; ++i) {
        const QString name = QStringLiteral("RzURLLabel%1").arg(i);
        QTest::newRow(qPrintable(name)) << LinksPage << name << QStringLiteral("caption");
    }
}

void AboutLinksTest::linkOpensItsAddressAndTurnsPurple() {
    QFETCH(int, page);
    QFETCH(QString, name);
    QFETCH(QString, expected);

    startWindow();
    clickTab(page);
    auto *link = m_form->findChild<TLinkLabel *>(name);
    QVERIFY(link);
    QVERIFY(link->isVisible());
    QVERIFY(link->font().underline());
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(!link->visited());

    QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());

    // A link on the Links page shows its own address; the guide is a file beside the program.
    const QUrl wanted = expected.isEmpty()
                            ? QUrl::fromLocalFile(QDir(m_dir->path()).filePath("guide.html"))
                            : QUrl(link->text());
    QCOMPARE(m_opened, QList<QUrl>{wanted});
    QVERIFY(wanted.scheme() == QLatin1String(expected.isEmpty() ? "file" : "https"));
    QVERIFY(link->visited());
    const QImage shown = link->grab().toImage();
    QVERIFY2(pixelsNear(shown, QColor(128, 0, 128), 60) > 10, "visited link is purple");
    QVERIFY(m_failures.isEmpty());
}

void AboutLinksTest::linksPageFitsAndPointsAtReferences() {
    startWindow();
    clickTab(LinksPage);
    QCOMPARE(m_form->EsLabel2->text(), QStringLiteral("Tamsel's Favorite Planted Tank Links"));
    QCOMPARE(m_form->linkLabels.size(), std::size_t(8));
    const int tops[] = {88, 112, 136, 160, 216, 240, 264, 288};
    QStringList hosts;
    for (int i = 0; i < 8; ++i) {
        TLinkLabel *link = m_form->linkLabels[std::size_t(i)];
        QCOMPARE(link->objectName(), QStringLiteral("RzURLLabel%1").arg(i + 2));
        QCOMPARE(link->pos(), QPoint(56, tops[i]));
        QCOMPARE(link->text(), link->address());
        hosts << QUrl(link->address()).host();
        // The caption is shown whole.
        QVERIFY(link->width() >= link->sizeHint().width());
        // Its description starts a little right of the link's end and stays on the page.
        auto *description = m_form->findChild<QLabel *>(QStringLiteral("Label%1").arg(37 + i));
        QVERIFY(description);
        QVERIFY(description->text().startsWith(QStringLiteral("- ")));
        QCOMPARE(description->y(), tops[i]);
        QVERIFY(description->x() > link->geometry().right());
        QVERIFY(description->x() - link->geometry().right() < 16);
        QVERIFY2(description->geometry().right() < PageWidth, qPrintable(description->text()));
    }
    // Eight different sites.
    hosts.removeDuplicates();
    QCOMPARE(hosts.size(), 8);
    auto *last = m_form->findChild<QLabel *>(QStringLiteral("Label36"));
    QVERIFY(last);
    QCOMPARE(last->pos(), QPoint(214, 304));
    QVERIFY(last->geometry().right() < PageWidth);
}

QTEST_MAIN(AboutLinksTest)
#include "tst_aboutlinks.moc"
