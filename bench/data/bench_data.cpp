// Loading a nutrient table of 10,000 entries (read, strip the keys, sort, parse the fields)
// against the least any loader must do with the same file: read it, decode it, split it into
// lines and each entry into its fields.

#include "data/nutrients.h"

#include <QCollator>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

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

// The C locale collates by code point; a user's own locale collates through ICU.
const QLocale English(QLocale::English, QLocale::UnitedStates);

void LoadNutrientTable(benchmark::State &state, const QLocale &locale) {
    const QString &path = tablePath();
    for (auto _ : state) {
        const IniDocument ini = IniDocument::load(path);
        const auto nutrients = ParseNutrients(ReadNutrientEntries(ini), locale);
        const QStringList texts = NutrientListTexts(nutrients);
        if (nutrients.size() != Entries)
            state.SkipWithError("wrong entry count");
        benchmark::DoNotOptimize(texts.constData());
    }
}
BENCHMARK_CAPTURE(LoadNutrientTable, english, English)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadNutrientTable, c_locale, QLocale::c())->Unit(benchmark::kMillisecond);

// The least any loader does: read the file, decode it, split it into lines and each entry (a
// line with '=') into its fields, handed to `use` while the text lives.
template <typename Use> void ReadAndSplit(benchmark::State &state, const QString &path, Use use) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        state.SkipWithError("cannot read");
    const QString text = QString::fromUtf8(file.readAll());
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        use(line.sliced(eq + 1).trimmed().split(QLatin1Char(',')));
    }
}

void ReadAndSplitOnly(benchmark::State &state) {
    const QString &path = tablePath();
    for (auto _ : state) {
        qsizetype fields = 0;
        ReadAndSplit(state, path, [&](const QList<QStringView> &entry) {
            for (QStringView field : entry)
                fields += field.size() > 0;
        });
        benchmark::DoNotOptimize(fields);
    }
}
BENCHMARK(ReadAndSplitOnly)->Unit(benchmark::kMillisecond);

// The least a loader of these records can do: read and split as above, then keep each entry's
// three texts in a record and its drop-down text, with no sorting and no numbers.
void ReadSplitAndKeepTexts(benchmark::State &state) {
    const QString &path = tablePath();
    for (auto _ : state) {
        std::vector<TNutrient> nutrients;
        QStringList texts;
        ReadAndSplit(state, path, [&](const QList<QStringView> &fields) {
            if (fields.size() < 3)
                return;
            TNutrient n;
            n.Name = fields[0].toString();
            n.Compound = fields[1].toString();
            n.Target = fields[2].toString();
            texts.append(n.Name + QStringLiteral(" in ") + n.Compound);
            nutrients.push_back(std::move(n));
        });
        benchmark::DoNotOptimize(texts.constData());
    }
}
BENCHMARK(ReadSplitAndKeepTexts)->Unit(benchmark::kMillisecond);

// The phases of the load, each on its own, to show where the time goes.
void PhaseReadDocument(benchmark::State &state) {
    const QString &path = tablePath();
    for (auto _ : state) {
        const IniDocument ini = IniDocument::load(path);
        benchmark::DoNotOptimize(&ini);
    }
}
BENCHMARK(PhaseReadDocument)->Unit(benchmark::kMillisecond);

void PhaseListEntries(benchmark::State &state) {
    const IniDocument ini = IniDocument::load(tablePath());
    for (auto _ : state) {
        const QStringList entries = ReadNutrientEntries(ini);
        benchmark::DoNotOptimize(entries.constData());
    }
}
BENCHMARK(PhaseListEntries)->Unit(benchmark::kMillisecond);

void PhaseSortKeys(benchmark::State &state) {
    QStringList values;
    for (const QString &entry : ReadNutrientEntries(IniDocument::load(tablePath())))
        values.append(entry.section(QLatin1Char('='), 1));
    QCollator collator(English);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    for (auto _ : state) {
        std::vector<QCollatorSortKey> keys;
        keys.reserve(static_cast<std::size_t>(values.size()));
        for (const QString &value : values)
            keys.push_back(collator.sortKey(value));
        benchmark::DoNotOptimize(keys.data());
    }
}
BENCHMARK(PhaseSortKeys)->Unit(benchmark::kMillisecond);

void PhaseParseNutrients(benchmark::State &state, const QLocale &locale) {
    const QStringList entries = ReadNutrientEntries(IniDocument::load(tablePath()));
    for (auto _ : state) {
        const auto nutrients = ParseNutrients(entries, locale);
        benchmark::DoNotOptimize(nutrients.data());
    }
}
BENCHMARK_CAPTURE(PhaseParseNutrients, english, English)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PhaseParseNutrients, c_locale, QLocale::c())->Unit(benchmark::kMillisecond);

} // namespace

// Each iteration allocates and frees some megabytes. Left to its own heuristics, glibc's
// allocator sometimes hands that memory back to the kernel after one iteration and faults it in
// again on the next, and which benchmarks it does that for changes with unrelated allocations:
// the figures then jump by half from one build to the next. Keeping freed memory in the heap
// measures the loading code itself, the same way for every benchmark.
int main(int argc, char **argv) {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
