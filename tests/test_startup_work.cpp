// Start-up does its work once and creates no native window it does not
// need, while its results stay what they were: the files of the first
// launch byte for byte, the windows that exist and where they are, the font
// substitutions.
#include "app/App.h"
#include "common/widgets/appicon.h"
#include "common/widgets/fonts.h"
#include "dictionary/DefaultList.h"
#include "dictionary/MaintenanceWindow.h"
#include "game/GameWindow.h"
#include "scores/HighScoresWindow.h"
#include "testutil.h"

#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QPixmap>

class TestStartupWork : public QObject {
    Q_OBJECT

    static QByteArray defaultDictionaryBytes() {
        QByteArray bytes;
        for (const std::string &w : DefaultList::words()) {
            bytes.append(w.data(), qsizetype(w.size()));
            bytes.append('\n');
        }
        return bytes;
    }

    static QByteArray firstLaunchScores() {
        QByteArray bytes;
        for (int i = 0; i < 10; ++i)
            bytes.append(" \t0\n");
        return bytes;
    }

    // The three shared windows of start-up, and no other.
    static void checkWindows(App &app) {
        GameWindow *w = app.gameWindow();
        QVERIFY(w && w->isVisible());
        MaintenanceWindow *m = app.maintenanceWindow();
        HighScoresWindow *g = app.highScoresWindow();
        QVERIFY(m && g);
        QVERIFY(m->isHidden() && g->isHidden());
        QCOMPARE(m->geometry().topLeft(), QPoint(699, 70));
        QCOMPARE(g->geometry().topLeft(), QPoint(475, 70));
        QList<QWidget *> expected{w, m, g};
        QList<QWidget *> all;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->testAttribute(Qt::WA_DeleteOnClose))
                all << top;
        std::sort(expected.begin(), expected.end());
        std::sort(all.begin(), all.end());
        QCOMPARE(all, expected);
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->isVisible())
                QVERIFY2(top == w, qPrintable(top->objectName()));
    }

private slots:
    void cleanup() { TestUtil::closeAllWindows(); }

    void firstAndSecondLaunch() {
        TestUtil::ConfigDir dir;
        const QString prefs = dir.file(QStringLiteral("tumblewick.txt"));
        const QString words = dir.file(QStringLiteral("tumblewickdictionary.txt"));
        const QString scores = dir.file(QStringLiteral("tumblewickscores.txt"));
        {
            TestUtil::Program program;
            GameWindow *w = program.start();
            checkWindows(program.app);
            // Hidden windows that were never shown have no native window.
            QVERIFY(!program.app.maintenanceWindow()->testAttribute(Qt::WA_WState_Created));
            QVERIFY(!program.app.highScoresWindow()->testAttribute(Qt::WA_WState_Created));
            QCOMPARE(program.app.maintenanceWindow()->words().count(), 29394);
            QCOMPARE(program.app.highScoresWindow()->rowCount(), 10);

            QCOMPARE(TestUtil::readBytes(prefs), QByteArray("True\n60\n"));
            QCOMPARE(TestUtil::readBytes(scores), firstLaunchScores());
            QCOMPARE(TestUtil::readBytes(words), defaultDictionaryBytes());

            // Show Scores still brings the table up where it belongs.
            program.app.showScores();
            HighScoresWindow *g = program.app.highScoresWindow();
            QVERIFY(g->isVisible());
            QCOMPARE(g->geometry().topLeft(), QPoint(475, 70));
            QCOMPARE(g->nameAt(0), QStringLiteral(" "));
            QCOMPARE(g->scoreAt(9), QStringLiteral("0"));
            w->close();
        }
        TestUtil::closeAllWindows();

        // The second launch reads what the first wrote (and the close saved)
        // and writes nothing while it starts.
        const QByteArray prefsBytes = TestUtil::readBytes(prefs);
        const QDateTime wordsTime = QFileInfo(words).lastModified();
        const QDateTime scoresTime = QFileInfo(scores).lastModified();
        {
            TestUtil::Program program;
            GameWindow *w = program.start();
            checkWindows(program.app);
            QCOMPARE(program.app.maintenanceWindow()->words().count(), 29394);
            QCOMPARE(TestUtil::readBytes(prefs), prefsBytes);
            QCOMPARE(TestUtil::readBytes(words), defaultDictionaryBytes());
            QCOMPARE(TestUtil::readBytes(scores), firstLaunchScores());
            QCOMPARE(QFileInfo(words).lastModified(), wordsTime);
            QCOMPARE(QFileInfo(scores).lastModified(), scoresTime);
        }
    }

    // The window icon built from the stored pixels is the one the PNG files
    // give: the same sizes in the same order, the same pixels.
    void windowIconIsThePngs() {
        const QString dir =
            qEnvironmentVariable("TW_SOURCE_DIR") + QStringLiteral("/resources/icons/png/");
        QIcon fromPngs;
        for (int size : AppIcon::Sizes)
            fromPngs.addFile(dir + QString::number(size) + QStringLiteral(".png"),
                             QSize(size, size));
        const QIcon icon = AppIcon::windowIcon();
        QVERIFY(!fromPngs.availableSizes().isEmpty());
        QCOMPARE(icon.availableSizes(), fromPngs.availableSizes());
        for (int size : AppIcon::Sizes) {
            const QImage expected = fromPngs.pixmap(QSize(size, size))
                                        .toImage()
                                        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            const QImage got = icon.pixmap(QSize(size, size))
                                   .toImage()
                                   .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QCOMPARE(got.size(), QSize(size, size));
            QVERIFY2(got == expected, qPrintable(QString::number(size)));
        }
    }

    // The substitutions are those a plain QFontDatabase::hasFamily() check of
    // every name would give.
    void fontSubstitutionsAsTheFontDatabaseSays() {
        struct Case {
            QString family;
            QStringList candidates;
        };
        const QList<Case> cases{
            {QStringLiteral("Helvetica Neue"),
             {QStringLiteral("Nimbus Sans"), QStringLiteral("Liberation Sans"),
              QStringLiteral("Helvetica"), QStringLiteral("Arial")}},
            {QStringLiteral("Courier"),
             {QStringLiteral("Nimbus Mono PS"), QStringLiteral("Liberation Mono"),
              QStringLiteral("Courier New")}},
            {QStringLiteral("Arial"),
             {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
              QStringLiteral("Nimbus Sans")}},
        };
        QList<QStringList> before;
        for (const Case &c : cases)
            before.append(QFont::substitutes(c.family));
        Fonts::installSubstitutions();
        Fonts::installSubstitutions(); // a second call changes nothing
        // (Qt keeps substitute names in lower case.)
        for (qsizetype i = 0; i < cases.size(); ++i) {
            const Case &c = cases.at(i);
            QStringList expected = before.at(i);
            if (!QFontDatabase::hasFamily(c.family))
                for (const QString &candidate : c.candidates)
                    if (QFontDatabase::hasFamily(candidate) &&
                        !expected.contains(candidate.toLower()))
                        expected.append(candidate.toLower());
            QCOMPARE(QFont::substitutes(c.family), expected);
        }
        // Where the metric-compatible faces are installed (the package
        // depends on them), Helvetica Neue is drawn with one of them.
        if (QFontDatabase::hasFamily(QStringLiteral("Nimbus Sans")))
            QCOMPARE(QFont::substitutes(QStringLiteral("Helvetica Neue")).value(0),
                     QStringLiteral("nimbus sans"));
    }
};

QTEST_MAIN(TestStartupWork)
#include "test_startup_work.moc"
