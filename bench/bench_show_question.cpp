// What showing a question costs beside decoding its five pictures.
//
// For every picture size (the bundled sample, and the sample's pictures
// scaled four times in each direction) three things are timed, each cycling
// through questions 1 to 10:
//   ShowQuestion  the procedure itself, on the loaded question window;
//   LoadPicture   the run-time layer's loader on the five files;
//   Decode        QImageReader alone on the same five files.
// The medians of the repetitions are compared at the end: ShowQuestion over
// Decode should stay at or below kGoal.
//
//   bench_show_question [--benchmark_min_time=0.5] [--benchmark_repetitions=5]

#include "testing/modul1.h"
#include "windows/frm_main.h"
#include "windows/frm_vhod.h"
#include "windows/rt/picture_loader.h"
#include "windows/rt/runtime.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr double kGoal = 1.25;
constexpr int kScale = 4;

using Names = std::array<QString, 5>;

// The question's picture comes first, then answers 1 to 4. The names are looked up from the
// current folder, so the same five names reach the sample's or the scaled pictures depending on
// the folder set beforehand.
Names pictureNames(int n)
{
    const QString prefix = QStringLiteral("в1");
    return {Modul1::questionPictureName(prefix, n), Modul1::answerPictureName(prefix, n, 1),
            Modul1::answerPictureName(prefix, n, 2), Modul1::answerPictureName(prefix, n, 3),
            Modul1::answerPictureName(prefix, n, 4)};
}

// Question numbers 1, 2, ..., 10, 1, ...
class QuestionCycle {
public:
    int next()
    {
        // Starting from 0 gives 0 % 10 + 1 = 1; after question 10, 10 % 10 + 1 wraps to 1 again,
        // so the result stays a valid question number.
        n_ = n_ % Modul1::kQuestionCount + 1;
        return n_;
    }

private:
    int n_ = 0;
};

// Needs the question window that main loads before the benchmarks run, since ShowQuestion takes
// its question from the global QuestionNo and draws into that window.
void showQuestionBench(benchmark::State& state, QString folder)
{
    // Set before the timed loop, so that changing the folder is not counted.
    QDir::setCurrent(folder);
    QuestionCycle cycle;
    for (auto _ : state) {
        Modul1::QuestionNo = static_cast<rt::Integer>(cycle.next());
        Modul1::ShowQuestion();
    }
    benchmark::DoNotOptimize(frm_main->Img_Question->Picture().cacheKey());
}

void loadPictureBench(benchmark::State& state, QString folder)
{
    QDir::setCurrent(folder);
    QuestionCycle cycle;
    for (auto _ : state) {
        // The five names are built inside the timed loop here, so their cost is part of the
        // LoadPicture figure.
        for (const QString& name : pictureNames(cycle.next())) {
            QPixmap picture = rt::LoadPicture(name);
            benchmark::DoNotOptimize(picture.cacheKey());
        }
    }
}

void decodeBench(benchmark::State& state, QString folder)
{
    QDir::setCurrent(folder);
    // All names are made before timing starts, which leaves only reading and decoding in the
    // yardstick. Question n sits at index n - 1.
    std::array<Names, Modul1::kQuestionCount> names;
    for (int n = 1; n <= Modul1::kQuestionCount; ++n)
        names[n - 1] = pictureNames(n);
    QuestionCycle cycle;
    for (auto _ : state) {
        for (const QString& name : names[cycle.next() - 1]) {
            QImageReader reader(name);
            QImage image = reader.read();
            benchmark::DoNotOptimize(image.constBits());
        }
    }
}

// Writes every picture of the sample, scaled by `scale` in each direction,
// into `folder`.
void writeScaledSample(const QString& sample, const QString& folder, int scale)
{
    QDir source(sample);
    for (const QString& name : source.entryList({QStringLiteral("*.jpg")}, QDir::Files)) {
        QImage image(source.filePath(name));
        if (image.isNull()) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(source.filePath(name)));
            std::exit(2);
        }
        // Both sides grow by the same factor, so the proportions hold although the aspect ratio is
        // ignored: 100 x 50 becomes 400 x 200 at scale 4, sixteen times the pixels.
        const QImage scaled = image.scaled(image.size() * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (!scaled.save(QDir(folder).filePath(name), "JPG", 90)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(QDir(folder).filePath(name)));
            std::exit(2);
        }
    }
    // The *.jpg filter above passes this text file by, so it is copied separately and unchanged.
    QFile::copy(source.filePath(QStringLiteral("v1.txt")), QDir(folder).filePath(QStringLiteral("v1.txt")));
}

struct PictureSet {
    // Forms the second half of each benchmark's name, and so also the key under which the
    // reporter's times are found again.
    std::string label;
    QString folder;
};

QString sizeOf(const QString& folder, const QString& name)
{
    // Asks the reader for the size alone, without requesting the decoded image.
    const QSize size = QImageReader(QDir(folder).filePath(name)).size();
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

// Prints the usual table and keeps the medians for the comparison.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) { }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            // With one repetition the library computes no median, so the single run stands in for
            // it. With more, the individual runs are passed over and only the median aggregate is
            // kept.
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            // The adjusted time is in the benchmark's own unit, microseconds for those registered
            // in main, which is why the summary prints it as us.
            if (median || single)
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }

    std::map<std::string, double> times;
};

} // namespace

// Exits with 0 when the goal is met, 1 when it is missed, and 2 when the options or the
// preparation fail.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // Defaults for a steady comparison; the command line may override them.
    std::vector<char*> args(argv, argv + argc);
    std::string minTime = "--benchmark_min_time=0.5";
    std::string repetitions = "--benchmark_repetitions=5";
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    // Placed right after the program name and ahead of the user's options, because a later flag
    // overrides an earlier one. The three strings must outlive args, which only points into them.
    args.insert(args.begin() + 1, {minTime.data(), repetitions.data(), aggregates.data()});
    int benchArgc = int(args.size());
    benchmark::Initialize(&benchArgc, args.data());
    if (benchmark::ReportUnrecognizedArguments(benchArgc, args.data()))
        return 2;

    // Qt sees the program name alone, so benchmark options never reach it. QApplication keeps a
    // reference to this count, which must therefore live as long as app.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    rt::initRuntime(app);
    // Nobody is there to close a box in an offscreen run, so a message ends the benchmark instead
    // of leaving it waiting.
    rt::setMessageBoxHandler([](const rt::MessageBoxRequest& request) {
        std::fprintf(stderr, "message box: %s\n", qPrintable(request.text));
        std::exit(2);
    });

    const QString sample = QStringLiteral(LOVIRANA_SAMPLE_DIR);
    QTemporaryDir scaledDir;
    if (!scaledDir.isValid())
        return 2;
    writeScaledSample(sample, scaledDir.path(), kScale);

    // The real start-up in the sample folder, then the question window on
    // screen as after the start button.
    QDir::setCurrent(sample);
    rt::runEvent([] { frm_main.Load(); });
    if (rt::programEnded())
        return 2;
    frm_vhod->Command1->click();
    QApplication::processEvents();

    const std::vector<PictureSet> sets = {
        {"sample", sample},
        {"sample_x" + std::to_string(kScale), scaledDir.path()},
    };
    for (const PictureSet& set : sets) {
        benchmark::RegisterBenchmark(("ShowQuestion/" + set.label).c_str(), showQuestionBench, set.folder)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("LoadPicture/" + set.label).c_str(), loadPictureBench, set.folder)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("Decode/" + set.label).c_str(), decodeBench, set.folder)
            ->Unit(benchmark::kMicrosecond);
    }

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    bool met = true;
    std::printf("\nMedian time per question (five pictures), and ShowQuestion over Decode:\n");
    for (const PictureSet& set : sets) {
        const auto show = reporter.times.find("ShowQuestion/" + set.label);
        const auto load = reporter.times.find("LoadPicture/" + set.label);
        const auto decode = reporter.times.find("Decode/" + set.label);
        // A benchmark filter on the command line can leave either side without a time, and then
        // there is no ratio to print. A missing LoadPicture only shows as 0.0.
        if (show == reporter.times.end() || decode == reporter.times.end())
            continue;
        // For example, 1200 us over 1000 us gives 1.2, which is within the goal of 1.25.
        const double ratio = show->second / decode->second;
        std::printf("  %-10s question %s, answers %s: ShowQuestion %.1f us, LoadPicture %.1f us, Decode %.1f us; "
                    "ratio %.3f (goal <= %.2f)\n",
                    set.label.c_str(), qPrintable(sizeOf(set.folder, QStringLiteral("в1_1.jpg"))),
                    qPrintable(sizeOf(set.folder, QStringLiteral("в1_1_а.jpg"))), show->second,
                    load == reporter.times.end() ? 0.0 : load->second, decode->second, ratio, kGoal);
        // Only the unscaled sample decides the exit code; the scaled set's ratio is printed for
        // information.
        if (set.label == "sample" && ratio > kGoal)
            met = false;
    }

    // The benchmarks may leave the scaled folder current, and scaledDir deletes it when main
    // returns, so the process steps out first.
    QDir::setCurrent(QDir::tempPath());
    // Done while app still exists, because Qt widgets must not outlive the application object.
    rt::discardAllForms();
    return met ? 0 : 1;
}
