// Loading a nutrient table of 10,000 entries (read, strip the keys, sort, parse the fields)
// against the least any loader must do with the same file: read it, decode it, split it into
// lines and each entry into its fields.

#include "data/nutrients.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int Entries = 10'000;

// A settings file whose nutrients section holds `Entries` six-field lines of varied names and
// letter case, keys in no particular order.
const QString &tablePath() {
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("mossgrove.ini"));
        const char *names[] = {"NO3", "K", "PO4", "Fe",   "Mg",  "Ca",
                               "N",   "P", "SO4", "iron", "zinc"};
        const char *compounds[] = {"KNO3",          "KH2PO4",        "K2SO4",
                                   "MgSO4.7H2O",    "Ca(NO3)2.4H2O", "Fe-EDTA 13%",
                                   "Plantex CSM+B", "Urea CO(NH2)2"};
        QRandomGenerator random(42);
        QByteArray text = "[co2]\r\nphstart=6\r\n\r\n[nutrients]\r\n";
        for (int i = 0; i < Entries; ++i) {
            text += "k" + QByteArray::number(random.bounded(1'000'000)) + "_" +
                    QByteArray::number(i) + "=" + names[random.bounded(int(std::size(names)))] +
                    "," + compounds[random.bounded(int(std::size(compounds)))] + " grade " +
                    QByteArray::number(random.bounded(100)) + ",0.1-0.5 ppm," +
                    QByteArray::number(random.bounded(10000) / 100.0) + "," +
                    QByteArray::number(random.bounded(100) / 10.0) + "," +
                    QByteArray::number(random.bounded(200)) + "\r\n";
        }
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size())
            std::abort();
        return file;
    }();
    return path;
}

void LoadNutrientTable(benchmark::State &state) {
    const QString &path = tablePath();
    for (auto _ : state) {
        const IniDocument ini = IniDocument::load(path);
        const auto nutrients = ParseNutrients(ReadNutrientEntries(ini), QLocale::c());
        const QStringList texts = NutrientListTexts(nutrients);
        if (nutrients.size() != Entries)
            state.SkipWithError("wrong entry count");
        benchmark::DoNotOptimize(texts.constData());
    }
}
BENCHMARK(LoadNutrientTable)->Unit(benchmark::kMillisecond);

void ReadAndSplitOnly(benchmark::State &state) {
    const QString &path = tablePath();
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("cannot read");
        const QString text = QString::fromUtf8(file.readAll());
        qsizetype fields = 0;
        for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            if (eq < 0)
                continue;
            for (QStringView field : line.sliced(eq + 1).trimmed().split(QLatin1Char(',')))
                fields += field.size() > 0;
        }
        benchmark::DoNotOptimize(fields);
    }
}
BENCHMARK(ReadAndSplitOnly)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
