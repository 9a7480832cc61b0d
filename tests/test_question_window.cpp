// The question window as the pupil sees it: every control's place, size,
// text, font and picture, the window's title, size, menu and keyboard, and
// the design before the first question arrives.

#include "support/layout_check.h"
#include "support/started_test.h"

#include "windows/frm_main.h"

#include <QtTest>

namespace {

const layout::Window& questionWindow()
{
    static const layout::Window table = [] {
        using layout::Control;
        const QString sans = QStringLiteral("MS Sans Serif");
        layout::Window window;
        window.name = QStringLiteral("frm_main");
        window.title = QStringLiteral("Ловирана");
        window.clientTwips = QSize(14220, 10830);
        window.menus = {{"mnu_spravka", QStringLiteral("Справка"), {{"mnu_o_programme", QStringLiteral("О программе")}}}};
        window.tabOrder = QStringList{"cmb_Next", "cmb_Previos", "Option4", "Option3",
                                      "Option2",  "Option1",     "cmb_OK",  "cmb_Cancel"};
        window.controls = {
            Control("Frame1", "rt::Frame", QRect(360, 120, 12735, 3255))
                .caption(QStringLiteral("Вопрос № 1 из 10"))
                .designCaption(QStringLiteral("Вопрос"))
                .font(sans, 18),
            Control("Img_Question", "rt::ImageBox", QRect(120, 480, 12495, 630)).in("Frame1").sizedByPicture(),
            Control("Frame2", "rt::Frame", QRect(360, 3600, 9495, 6975))
                .caption(QStringLiteral("Варианты ответов"))
                .font(sans, 18),
        };
        const int optionTops[4] = {960, 2400, 3960, 5640};
        const QString letters[4] = {QStringLiteral("А"), QStringLiteral("Б"), QStringLiteral("В"), QStringLiteral("Г")};
        for (int i = 0; i < 4; ++i) {
            window.controls.push_back(Control(QStringLiteral("Option%1").arg(i + 1), "rt::OptionButton",
                                              QRect(360, optionTops[i], 615, 615))
                                          .in("Frame2")
                                          .caption(letters[i])
                                          .font(sans, 18));
        }
        const int imageTops[4] = {840, 2280, 3840, 5400};
        for (int i = 0; i < 4; ++i) {
            window.controls.push_back(Control(QStringLiteral("Img_var_%1").arg(i + 1), "rt::ImageBox",
                                              QRect(1560, imageTops[i], 7455, 975))
                                          .in("Frame2")
                                          .sizedByPicture());
        }
        window.controls.insert(
            window.controls.end(),
            {
                Control("cmb_Next", "rt::PictureButton", QRect(13200, 360, 855, 1455))
                    .caption(QString())
                    .tip(QStringLiteral("Следующий вопрос"))
                    .showing(":/assets/arrow_up.bmp"),
                Control("cmb_Previos", "rt::PictureButton", QRect(13200, 1920, 855, 1455))
                    .caption(QString())
                    .tip(QStringLiteral("Предыдущий вопрос"))
                    .showing(":/assets/arrow_down.bmp"),
                Control("cmb_OK", "rt::PictureButton", QRect(10080, 3840, 1815, 1575))
                    .caption(QString())
                    .tip(QStringLiteral("Принять ответ"))
                    .showing(":/assets/tick.bmp"),
                Control("cmb_Cancel", "rt::PictureButton", QRect(12000, 3840, 1815, 1575))
                    .caption(QString())
                    .tip(QStringLiteral("Закончить тест"))
                    .showing(":/assets/cross.bmp"),
                Control("Image1", "rt::ImageBox", QRect(10080, 5640, 3735, 4905))
                    .stretched()
                    .showing(":/assets/axes.bmp"),
            });
        return window;
    }();
    return table;
}

} // namespace

class TestQuestionWindow : public QObject {
    Q_OBJECT
private slots:
    void controls_data();
    void controls();
    void designTime();
    void window();
};

void TestQuestionWindow::controls_data() { layout::AddControlRows(questionWindow()); }

// Each control once the start button has brought the window up with
// question 1; the five test boxes have the size of their pictures by then.
void TestQuestionWindow::controls()
{
    QFETCH(int, row);
    StartedTest test;
    QVERIFY(frm_main->Visible());
    const QStringList faults =
        layout::CheckControl(&*frm_main, questionWindow(), questionWindow().controls[size_t(row)]);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// The window as its design builds it, before Load puts question 1 into it:
// the design caption of the question frame, the five test boxes empty at
// their design sizes.
void TestQuestionWindow::designTime()
{
    ProgramHarness program;
    FrmMain design;
    const QStringList faults = layout::CheckControls(&design, questionWindow(), layout::Stage::Design);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    QVERIFY(program.picturesLoaded.isEmpty());
}

void TestQuestionWindow::window()
{
    StartedTest test;
    const QStringList faults = layout::CheckWindow(&*frm_main, questionWindow());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    QVERIFY(test.program.messages.empty());
}

QTEST_MAIN(TestQuestionWindow)
#include "test_question_window.moc"
