// Answering and moving between the questions, driven by clicks on the
// question window: where the pupil ends up, what is counted, and what the
// results window then shows.

#include "support/program_harness.h"
#include "support/pupil.h"
#include "support/started_test.h"
#include "support/test_folder.h"

#include "testing/modul1.h"
#include "windows/frm_main.h"
#include "windows/frm_statistika.h"

#include <QtTest>

#include <algorithm>

namespace {

// The right answers of TestFolder::kStandardKey.
const int kKey[10] = {2, 4, 1, 3, 3, 1, 2, 4, 4, 2};

// Joins count copies of the sequence in order: times(6, ...) of four steps gives 24 clicks, and a
// count of 0 gives an empty list.
QStringList times(int count, const QStringList& clicks)
{
    QStringList all;
    for (int i = 0; i < count; ++i)
        all += clicks;
    return all;
}

// A click of the sequence: the name of a control of the question window, or
// "right" / "wrong": the picture of the right answer, or of a wrong one, to
// the question on screen, then the tick.
void click(const QString& step)
{
    if (step == "right" || step == "wrong") {
        // The question number is read at the moment of the click, so one "right" repeated in a row
        // picks a different picture on each question. Questions count from 1, the array from 0.
        const int right = kKey[Modul1::QuestionNo - 1];
        // Steps to the next answer and wraps round, so the result stays in 1..4 and is never the
        // right one: 1 gives 2, 3 gives 4, 4 gives 1.
        answer(step == "right" ? right : right % 4 + 1);
        return;
    }
    QVERIFY2(clickControl(step), qPrintable(step));
}

// The order is part of the check: the question's picture first, then answers 1 to 4, as the
// program must load them.
QStringList questionPictures(int n)
{
    QStringList names{Modul1::questionPictureName(QStringLiteral("в1"), n)};
    for (int k = 1; k <= 4; ++k)
        names << Modul1::answerPictureName(QStringLiteral("в1"), n, k);
    return names;
}

} // namespace

class TestAnswering : public QObject {
    Q_OBJECT
private slots:
    void clickSequences_data();
    void clickSequences();
};

// Each row gives the clicks and then the state they must lead to. Where a row uses fixed pictures
// instead of "right" and "wrong", it relies on the key's first answer being 2.
void TestAnswering::clickSequences_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<int>("warnings"); // "Выберите вариант ответа!" boxes
    QTest::addColumn<int>("shows"); // questions shown after the start
    QTest::addColumn<QStringList>("results"); // right, wrong, unanswered

    const QString next = QStringLiteral("cmb_Next"), previous = QStringLiteral("cmb_Previos"),
                  tick = QStringLiteral("cmb_OK");
    const QString right = QStringLiteral("right"), wrong = QStringLiteral("wrong");

    QTest::newRow("no clicks") << QStringList{} << 1 << 0 << 0 << 0 << 0 << QStringList{"0", "0", "10"};

    // Moving, held within 1..10; every arrow shows its question anew.
    QTest::newRow("previous on 1") << QStringList{previous} << 1 << 0 << 0 << 0 << 1 << QStringList{"0", "0", "10"};
    QTest::newRow("next on 1") << QStringList{next} << 2 << 0 << 0 << 0 << 1 << QStringList{"0", "0", "10"};
    QTest::newRow("previous on 2") << QStringList{next, previous} << 1 << 0 << 0 << 0 << 2
                                   << QStringList{"0", "0", "10"};
    QTest::newRow("next on 9") << times(9, {next}) << 10 << 0 << 0 << 0 << 9 << QStringList{"0", "0", "10"};
    // Nine clicks reach question 10; the tenth cannot move on but still shows the question again,
    // hence 10 shows and not 9.
    QTest::newRow("next on 10") << times(10, {next}) << 10 << 0 << 0 << 0 << 10 << QStringList{"0", "0", "10"};
    QTest::newRow("previous on 10") << times(9, {next}) + QStringList{previous} << 9 << 0 << 0 << 0 << 10
                                    << QStringList{"0", "0", "10"};

    // A selection left with an arrow is not counted and not kept.
    QTest::newRow("selection left and come back to")
        << QStringList{"Img_var_2", next, previous} << 1 << 0 << 0 << 0 << 2 << QStringList{"0", "0", "10"};
    // An arrow that cannot move still clears the selection, because it shows the question anew.
    QTest::newRow("selection cleared by previous on 1")
        << QStringList{"Img_var_2", previous} << 1 << 0 << 0 << 0 << 1 << QStringList{"0", "0", "10"};
    QTest::newRow("selection cleared by next on 10")
        << times(9, {next}) + QStringList{"Img_var_2", next} << 10 << 0 << 0 << 0 << 10 << QStringList{"0", "0", "10"};

    // The tick with nothing selected warns and changes nothing.
    QTest::newRow("tick with nothing selected")
        << QStringList{tick} << 1 << 0 << 0 << 1 << 0 << QStringList{"0", "0", "10"};
    QTest::newRow("tick after the selection was left")
        << QStringList{"Img_var_1", next, tick} << 2 << 0 << 0 << 1 << 1 << QStringList{"0", "0", "10"};
    // The first tick moves to question 2 with nothing selected, so the second one only warns: one
    // answer, one warning, one show.
    QTest::newRow("tick again after an answer")
        << QStringList{right, tick} << 2 << 1 << 0 << 1 << 1 << QStringList{"1", "0", "9"};

    // Right and wrong answers.
    QTest::newRow("right by its picture")
        << QStringList{"Img_var_2", tick} << 2 << 1 << 0 << 0 << 1 << QStringList{"1", "0", "9"};
    QTest::newRow("right by its option button")
        << QStringList{"Option2", tick} << 2 << 1 << 0 << 0 << 1 << QStringList{"1", "0", "9"};
    QTest::newRow("wrong") << QStringList{"Img_var_1", tick} << 2 << 0 << 1 << 0 << 1 << QStringList{"0", "1", "9"};
    QTest::newRow("the last selection counts")
        << QStringList{"Img_var_4", "Img_var_2", tick} << 2 << 1 << 0 << 0 << 1 << QStringList{"1", "0", "9"};
    QTest::newRow("right on 9 moves to 10")
        << times(8, {next}) + QStringList{right} << 10 << 1 << 0 << 0 << 9 << QStringList{"1", "0", "9"};
    // Seven answers from question 1 end on question 8, and 10 - 4 - 3 leaves 3 unanswered.
    QTest::newRow("four right, three wrong")
        << times(4, {right}) + times(3, {wrong}) << 8 << 4 << 3 << 0 << 7 << QStringList{"4", "3", "3"};
    // The tenth answer has no question to move to, so question 10 is shown again. That makes ten
    // shows for ten answers.
    QTest::newRow("all ten answered") << times(6, {right}) + times(4, {wrong}) << 10 << 6 << 4 << 0 << 10
                                      << QStringList{"6", "4", "0"};

    // A question answered again counts by its latest answer, once.
    QTest::newRow("10 right twice") << times(9, {next}) + QStringList{right, right} << 10 << 1 << 0 << 0 << 11
                                    << QStringList{"1", "0", "9"};
    // Nine arrows and two answers make 11 shows. The second answer takes back the count of the
    // first before adding its own, so right falls from 1 to 0 and wrong rises to 1.
    QTest::newRow("10 right then wrong") << times(9, {next}) + QStringList{right, wrong} << 10 << 0 << 1 << 0 << 11
                                         << QStringList{"0", "1", "9"};
    QTest::newRow("10 wrong then right") << times(9, {next}) + QStringList{wrong, right} << 10 << 1 << 0 << 0 << 11
                                         << QStringList{"1", "0", "9"};
    // The wrong answer moves to 2, the arrow returns to 1 and the right answer moves to 2 again:
    // three shows, and the wrong count is back at 0.
    QTest::newRow("back, wrong changed to right")
        << QStringList{wrong, previous, right} << 2 << 1 << 0 << 0 << 3 << QStringList{"1", "0", "9"};
    QTest::newRow("back, right changed to wrong")
        << QStringList{right, previous, wrong} << 2 << 0 << 1 << 0 << 3 << QStringList{"0", "1", "9"};
    QTest::newRow("back, same wrong answer again")
        << QStringList{wrong, previous, wrong} << 2 << 0 << 1 << 0 << 3 << QStringList{"0", "1", "9"};
    // Ten answers give 7 right and 3 wrong, with question 10 wrong. Answering it right makes 8 and
    // 2, then wrong makes 7 and 3 again.
    QTest::newRow("twelve: two more on 10") << times(7, {right}) + times(3, {wrong}) + QStringList{right, wrong} << 10
                                            << 7 << 3 << 0 << 12 << QStringList{"7", "3", "0"};
    // From question 10 the arrow goes back to 9; a wrong answer there makes 9 and 1 and moves to
    // 10. The same way back with a right answer restores 10 and 0, after 10 + 4 shows.
    QTest::newRow("twelve: back over 9 twice") << times(10, {right}) + QStringList{previous, wrong, previous, right}
                                               << 10 << 10 << 0 << 0 << 14 << QStringList{"10", "0", "0"};
    // Each round of four clicks starts and ends on question 1, so twelve answers go to that one
    // question and count once, by the last of them.
    QTest::newRow("twelve on question 1")
        << times(6, {wrong, previous, right, previous}) << 1 << 1 << 0 << 0 << 24 << QStringList{"1", "0", "9"};
}

void TestAnswering::clickSequences()
{
    QFETCH(QStringList, clicks);
    QFETCH(int, question);
    QFETCH(int, right);
    QFETCH(int, wrong);
    QFETCH(int, warnings);
    QFETCH(int, shows);
    QFETCH(QStringList, results);

    StartedTest test;
    QVERIFY(frm_main->Visible());
    // Start-up loads pictures too; dropping their names leaves only those loaded by the clicks,
    // which the checks below count.
    test.program.picturesLoaded.clear();

    for (const QString& step : clicks) {
        click(step);
        // A failed check inside click() returns from click() alone, so the loop has to stop the
        // test itself.
        if (QTest::currentTestFailed())
            return;
    }

    QCOMPARE(Modul1::QuestionNo, rt::Integer(question));
    QCOMPARE(frm_main->Frame1->Caption(), QStringLiteral("Вопрос № %1 из 10").arg(question));
    // Holds for every row, since each sequence ends with an arrow, an answer or a tick that had
    // nothing selected.
    QCOMPARE(optionValues(), QList<bool>({false, false, false, false}));
    QCOMPARE(Modul1::RightCount, rt::Integer(right));
    QCOMPARE(Modul1::WrongCount, rt::Integer(wrong));
    // Outcomes holds one entry per question, while the two counts are kept apart from it. Their
    // sum must match the entries that are set, or an answer given again was counted twice.
    const auto answered = std::count_if(Modul1::Outcomes.begin(), Modul1::Outcomes.end(),
                                        [](Modul1::Outcome o) { return o != Modul1::Outcome::None; });
    QCOMPARE(int(answered), right + wrong);

    // Each question shown reads its five pictures anew, the last one those
    // of the question on screen.
    QCOMPARE(test.program.picturesLoaded.size(), 5 * shows);
    if (shows > 0)
        QCOMPARE(test.program.picturesLoaded.mid(5 * (shows - 1)), questionPictures(question));

    QCOMPARE(int(test.program.messages.size()), warnings);
    for (const rt::MessageBoxRequest& message : test.program.messages) {
        QCOMPARE(message.text, QStringLiteral("Выберите вариант ответа!"));
        QCOMPARE(message.title, QStringLiteral("Ошибка"));
        QCOMPARE(message.style, 16);
    }
    QVERIFY(test.program.endings.empty());

    // The cross shows the counts and leaves the question as it is.
    click(QStringLiteral("cmb_Cancel"));
    QVERIFY(frm_Statistika.isLoaded());
    QVERIFY(frm_Statistika->Visible());
    QCOMPARE(frm_Statistika->lbl_Voprosov_Vsego->Caption(), QStringLiteral("10"));
    QCOMPARE((QStringList{frm_Statistika->lbl_Pravilno->Caption(), frm_Statistika->lbl_NePravilno->Caption(),
                          frm_Statistika->lbl_Neotv->Caption()}),
             results);
    // Opening the results must not move to another question, load a picture or add a warning, so
    // the same values are checked a second time.
    QCOMPARE(Modul1::QuestionNo, rt::Integer(question));
    QCOMPARE(test.program.picturesLoaded.size(), 5 * shows);
    QCOMPARE(int(test.program.messages.size()), warnings);
}

QTEST_MAIN(TestAnswering)
#include "test_answering.moc"
