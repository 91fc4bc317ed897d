// Times a keystroke in the real planner window's Schedule part (offscreen): a 60 L tank dosed
// 2 g of KNO3 on Monday, Wednesday and Friday, half its water changed every Sunday, followed
// over the default span. Up and Down in turns in the water change's share; each keystroke is
// timed from the key until the fields are read back, the build-up worked out again, the figures
// told and the plot repainted. Beside it, the build-up alone on the same schedule. Prints the
// median and the slowest keystroke. Offscreen unless a platform is chosen.
//   bench_schedule [keystrokes]

#include "core/buildup.h"
#include "ui/Platform.h"
#include "ui/PreferencesModel.h"
#include "ui/planner/BuildUpPlot.h"
#include "ui/planner/PlannerWindow.h"
#include "ui/planner/ScheduleTab.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

template <class Control> Control *findIn(QWidget &window, const char *name) {
    return window.findChild<Control *>(QString::fromLatin1(name));
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int keystrokes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    Platform::SetFailureReporter([](const QString &message) {
        std::fprintf(stderr, "failure: %s\n", qPrintable(message));
        std::exit(1);
    });

    QTemporaryDir dir;
    PreferencesModel preferences;
    PlannerWindow planner(QDir(dir.path()).filePath(QStringLiteral("mossgrove.ini")),
                          std::vector<TNutrient>{}, preferences);
    planner.show();
    if (!QTest::qWaitForWindowExposed(&planner))
        return 1;
    QTest::keyClick(&planner, Qt::Key_C, Qt::AltModifier);
    auto *tab = findIn<ScheduleTab>(planner, "scheduleTab");
    auto *litres = findIn<QDoubleSpinBox>(planner, "tankLitres");
    auto *doses = findIn<QTableWidget>(planner, "doseTable");
    auto *percent = findIn<QDoubleSpinBox>(planner, "changePercent");
    auto *plot = findIn<BuildUpPlot>(planner, "buildUpPlot");
    if (!tab || !litres || !doses || !percent || !plot)
        return 1;
    litres->setValue(60);
    QTest::mouseClick(findIn<QPushButton>(planner, "addDose"), Qt::LeftButton);
    auto *what = qobject_cast<QComboBox *>(doses->cellWidget(0, 0));
    if (!what || what->findData(QStringLiteral("KNO3")) < 0)
        return 1;
    what->setCurrentIndex(what->findData(QStringLiteral("KNO3")));
    doses->item(0, 1)->setText(QStringLiteral("2"));
    for (int day : {0, 2, 4})
        doses->item(0, 3 + day)->setCheckState(Qt::Checked);
    if (plot->shownNutrients().size() != 2) {
        std::fprintf(stderr, "the schedule does not follow K and NO3\n");
        return 1;
    }
    percent->setFocus();
    QApplication::processEvents();

    std::vector<double> keyMs, buildUpMs;
    QElapsedTimer timer;
    for (int i = 0; i < keystrokes; ++i) {
        timer.start();
        QTest::keyClick(percent, i % 2 ? Qt::Key_Down : Qt::Key_Up);
        plot->viewport()->repaint();
        keyMs.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (plot->buildUp().figures.size() != 2) {
            std::fprintf(stderr, "no build-up after the key\n");
            return 1;
        }
        const Schedule &s = tab->current().schedule;
        timer.start();
        const BuildUp b = ComputeBuildUp(s, s.change.start, DefaultSpanDays, {"K", "NO3"});
        buildUpMs.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (b.series.size() != 2)
            return 1;
    }
    std::printf("keystrokes: %d, %d days, 2 nutrients\n", keystrokes, DefaultSpanDays);
    std::printf("key to plot painted: median %.2f ms, max %.2f ms\n", median(keyMs),
                *std::max_element(keyMs.begin(), keyMs.end()));
    std::printf("build-up alone:      median %.3f ms\n", median(buildUpMs));
    return 0;
}
