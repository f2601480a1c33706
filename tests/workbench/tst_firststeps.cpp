#include "host/video/channelsources.h"
#include "tests/support/boxanswerer.h"
#include "tests/support/contrast.h"
#include "tests/support/fixtures.h"
#include "tests/support/rulestest.h"
#include "tests/support/workbenchbench.h"
#include "tests/support/workbenchprogram.h"
#include "workbench/closequestion.h"
#include "workbench/documentopener.h"
#include "workbench/examples.h"
#include "workbench/firstpage.h"
#include "workbench/messagerecord.h"
#include "workbench/recentdocuments.h"
#include "workbench/supportfile.h"
#include "workbench/theme.h"

#include <sys/stat.h>

namespace
{

WorkbenchOptions withTemplate(const QString& file)
{
    WorkbenchOptions options;
    options.templateFile = file;
    return options;
}

/// A window in which nothing is loaded yet.
struct Empty {
    Empty()
    {
        QString error;
        window.show();
        if (!window.start(error) || !QTest::qWaitForWindowExposed(&window))
            qWarning("%s", qPrintable(error));
    }

    FirstPage* page() { return window.findChild<FirstPage*>(); }
    QString told() { return page()->findChild<QLabel*>("documentError")->toolTip(); }
    bool isLoaded() const { return window.isVisible() && !window.windowFilePath().isEmpty(); }
    bool drop(QMimeData& data)
    {
        QDragEnterEvent enter({50, 50}, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&window, &enter);
        QDropEvent event({50, 50}, Qt::CopyAction, &data, Qt::LeftButton, {});
        if (enter.isAccepted())
            QApplication::sendEvent(&window, &event);
        QCoreApplication::processEvents();
        return enter.isAccepted() && event.isAccepted();
    }
    bool dropFiles(const QStringList& files)
    {
        QList<QUrl> urls;
        for (const QString& file : files)
            urls.append(QUrl::fromLocalFile(file));
        QMimeData data;
        data.setUrls(urls);
        return drop(data);
    }

    WorkbenchWindow window{WorkbenchOptions()};
    CloseQuestion& question = *new CloseQuestion(window);
    DocumentOpener& opener = *new DocumentOpener(window, question);
};

QString addressOf(const QString& channel)
{
    return KQGUI::KQSingleton<UICommonMdl::ChannelSources>::Instance().address(channel);
}

} // namespace

/// How an operator comes to a picture and rules, and what is said when that fails.
class TstFirstSteps : public RulesTest
{
    Q_OBJECT

    QTemporaryDir m_folder;

    QString path(const char* name) const { return m_folder.filePath(name); }

private slots:
    void showsWhereToPress()
    {
        const QPalette before = QApplication::palette();
        Empty bench;
        for (const bool isDark : {true, false}) {
            QApplication::setPalette(Theme::palette(isDark));
            QCoreApplication::processEvents();
            auto* const button = bench.page()->findChild<QPushButton*>("openTemplate");
            const QImage page = bench.page()->grab().toImage();
            const QPoint edge = button->mapTo(
                bench.page(), QPoint(button->rect().center().x(), button->height() - 1));
            const QRgb ground = page.pixel(edge + QPoint(0, 2));
            QCOMPARE(qGray(ground) < 128, isDark);
            QVERIFY(Contrast::ratio(page.pixel(edge), ground) >= Contrast::kMarks);
        }
        QApplication::setPalette(before);
    }

    void opensEachExample()
    {
        QStringList offered = Examples::names();
        offered.sort();
        QCOMPARE(offered, ExampleFiles::names());
        for (const QString& name : ExampleFiles::names()) {
            Empty bench;
            QVERIFY_BOTH(bench.page()->isVisible(), !bench.isLoaded());
            auto* const button = bench.page()->findChild<QPushButton*>(name);
            QVERIFY2(button, qPrintable(name));
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY2(bench.isLoaded() && bench.page()->isHidden(), qPrintable(name));
        }
    }

    void isInstalledWithThem()
    {
        QProcess install;
        install.start("cmake", {"--install", RULES_BIN_DIR "/..", "--prefix", path("installed")});
        QVERIFY_BOTH(install.waitForFinished(), install.exitCode() == 0);
        WorkbenchProgram program;
        program.programs = path("installed/bin");
        const auto outcome = program.replay(Fixtures::path("sessions/close.jsonl"));
        QVERIFY2(outcome.status == WorkbenchProgram::SavedOrClosed, qPrintable(outcome.said));
        const QDir examples(program.programs + "/../share/rules-workbench/examples");
        QCOMPARE(examples.entryList(QDir::Dirs | QDir::NoDotAndDotDot), ExampleFiles::names());
    }

    void saysInTheWindowWhatCannotBeUsed()
    {
        const QString broken =
            WorkbenchFiles::write(m_folder, "broken.json", "{\n \"a\": 1,\n ]\n");
        Empty bench;
        BoxAnswerer boxes(QMessageBox::Ok);
        bench.opener.open(withTemplate(broken));
        QVERIFY2(bench.told().contains("broken.json:3:2: "), qPrintable(bench.told()));
        QVERIFY(bench.page()->findChild<QLabel*>("documentError")->isVisible());
        QCOMPARE(boxes.takeBoxes(), QStringList());
        bench.opener.openExample("tripwire");
        QVERIFY_BOTH(bench.isLoaded(), bench.told().isEmpty());
        bench.opener.open(withTemplate(broken));
        QVERIFY(boxes.takeBoxes().join('\n').contains("broken.json:3:2: "));
        QVERIFY2(bench.isLoaded(), "the old document stays");
    }

    /// Whether the workbench cannot write it, or the rules window cannot read it.
    void saysWhichDocumentIsRefused()
    {
        const auto nested = [this](const char* name, int levels, const QByteArray& inside) {
            return WorkbenchFiles::write(
                m_folder, name,
                "{\"configDescription\":[],\"x\":" + QByteArray(levels, '[') + inside +
                    QByteArray(levels, ']') + '}');
        };
        const QString deep = nested("deep.json", 511, {});
        const QString recent = path("none/documents.json");
        for (const QString& file :
             {nested("long.json", 40, QByteArray("1,").repeated(2'100'000) + '1'), deep,
              nested("large.json", 1, '"' + QByteArray(16 << 20, 'x') + '"')}) {
            Empty bench;
            bench.opener.keepRecent(recent);
            bench.opener.open(withTemplate(file));
            QVERIFY2(bench.told().startsWith(file + ": "), qPrintable(file + bench.told()));
            QVERIFY2(bench.page()->isVisible() && !QFile::exists(recent), qPrintable(file));
            QCOMPARE(bench.opener.refusedFiles().value(0), file);
            QCOMPARE(bench.told().endsWith("The documents are too long."),
                     file.endsWith("large.json"));
        }
        WorkbenchProgram program;
        const auto outcome = program.replay(
            program.file("s.jsonl", "{\"do\":\"load\",\"template\":\"" + deep.toUtf8() + "\"}"));
        QVERIFY2(outcome.status == WorkbenchProgram::StepFailed, qPrintable(outcome.said));
    }

    void otherFaultsAreNoDocuments()
    {
        Empty bench;
        BoxAnswerer boxes(QMessageBox::Ok);
        QVERIFY(!bench.window.saveResultAs());
        bench.opener.open(bench.window.options());
        QCOMPARE(boxes.takeBoxes().size(), 2);
        QVERIFY_BOTH(bench.told().isEmpty(), bench.window.documentError().isEmpty());
    }

    void takesWhatIsDropped()
    {
        Empty bench;
        BoxAnswerer boxes(QMessageBox::Ok);
        const QString folder = ExampleFiles::folder();
        QVERIFY(!bench.dropFiles({folder}));
        QVERIFY(bench.dropFiles({folder + "config.json"}));
        QVERIFY(boxes.takeBoxes().join('\n').contains("template"));
        QVERIFY(bench.dropFiles({folder + "config.json", folder + "template.json"}));
        QCOMPARE(bench.window.windowFilePath(), folder + "config.json");
        QVERIFY(bench.dropFiles({folder + "saved.json"}));
        QCOMPARE(bench.window.options().configFile, folder + "saved.json");
        QCOMPARE(bench.window.options().templateFile, folder + "template.json");
        QMimeData address;
        address.setText(" rtsp://127.0.0.1:9/live ");
        QVERIFY(bench.drop(address));
        QCOMPARE(addressOf("1"), QString("rtsp://127.0.0.1:9/live"));
        QMimeData text;
        text.setText("neither of them");
        QVERIFY(!bench.drop(text));
        // A picture that does not come is left.
        QVERIFY(bench.window.videoSurface()->statusText() != "No picture");
        for (QAction* action : bench.window.fileMenu().actions()) {
            if (action->text() == "St&op the picture")
                action->trigger();
        }
        QCOMPARE(bench.window.videoSurface()->statusText(), QString("No picture"));
        QVERIFY(bench.dropFiles({path("street.png")}));
        QCOMPARE(addressOf("1"), path("street.png"));
        QCOMPARE(boxes.takeBoxes(), QStringList());
        // All of it or nothing.
        for (const QStringList& tooMuch :
             {QStringList{path("one.mp4"), path("two.mp4")}, QStringList{folder, path("one.mp4")},
              QStringList{folder + "config.json", folder + "saved.json"},
              QStringList{path("notes.txt"), folder + "template.json"}}) {
            QVERIFY(bench.dropFiles(tooMuch));
            QVERIFY2(boxes.takeBoxes().join('\n').contains("Nothing was opened"),
                     qPrintable(tooMuch.join(' ')));
            QCOMPARE(addressOf("1"), path("street.png"));
            QCOMPARE(bench.window.options().configFile, folder + "saved.json");
        }
        QVERIFY(!bench.dropFiles({path("notes.txt")}));
    }

    void keepsRecentDocuments()
    {
        const QString file = path("settings/documents.json");
        for (const char* name : {"tripwire", "traffic", "tripwire"}) {
            Empty bench;
            bench.opener.keepRecent(file);
            bench.opener.openExample(name);
        }
        Empty bench;
        bench.opener.keepRecent(file);
        auto* const menu = bench.window.findChild<QMenu*>("recentDocuments");
        emit menu->aboutToShow();
        QCOMPARE(menu->actions().size(), 2);
        QCOMPARE(menu->actions().at(1)->text(),
                 QString("traffic/template.json, traffic/config.json"));
        menu->actions().at(1)->trigger();
        QCOMPARE(bench.window.options().configFile, Examples::configFile("traffic"));
        // What was damaged is begun anew.
        WorkbenchFiles::write(m_folder, "settings/documents.json", "{\"documents\": [1, {}");
        RecentDocuments recent;
        recent.keepIn(file);
        QCOMPARE(recent.all().size(), 0);
        recent.add({"a.json", {}});
        RecentDocuments again;
        again.keepIn(file);
        QCOMPARE(again.all().value(0).templateFile, QDir::current().filePath("a.json"));
    }

    /// A pipe that nobody writes to.
    void readingCanBeLeft()
    {
        QCOMPARE(::mkfifo(qPrintable(path("pipe.json")), 0600), 0);
        Empty bench;
        bench.opener.openExample("tripwire");
        QTimer timer;
        bool wasShown = false;
        connect(&timer, &QTimer::timeout, this, [&wasShown] {
            auto* const busy = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            wasShown = wasShown || (busy && busy->isVisible());
            if (busy)
                busy->findChild<QPushButton*>()->click();
        });
        timer.start(20);
        bench.opener.open(withTemplate(path("pipe.json")));
        QVERIFY_BOTH(wasShown, bench.isLoaded());
        QCOMPARE(bench.window.options().templateFile, Examples::templateFile("tripwire"));
        QFile pipe(path("pipe.json"));
        QVERIFY2(pipe.open(QIODevice::WriteOnly), "who reads it ends with it");
    }

    void supportFileTellsNoSecrets()
    {
        const char kSecret[] = "s3cr3t";
        const QByteArray address = "rtsp://viewer:s3cr3t@host/one";
        SupportFile support;
        support.addPlatform();
        support.addText("log.txt", "opened " + address + "\nlost " + address + '\n');
        support.addText("session.jsonl", "{\"source\":\"" + address + "\"}\n{\"do\":\"save\"}\n");
        support.addFile("template.json", Examples::templateFile("tripwire"));
        support.addFile("config.json", WorkbenchFiles::write(m_folder, "c.json",
                                                             "{\"a\": [\"" + address + "\"]}"));
        support.addFile("broken.json",
                        WorkbenchFiles::write(m_folder, "b.json", "{\"a\":\n\"" + address + "\""));
        support.addFile("gone.json", path("gone.json"));
        // Signs of an address may be written in other ways, and stand where no value does.
        const QByteArray hidden = "\"rtsp:\\/\\/viewer:s3cr3t\\u0040host\"";
        const QByteArray inText = QByteArray(hidden).replace("\\", "\\\\").replace("\"", "\\\"");
        const QByteArrayList hiding = {
            "// " + address + "\n{\"kept\": 1}", '{' + hidden + ":\"kept\"}",
            "{\"a\":" + hidden + ",\"a\":\"kept\"}", "{\"kept\":\n" + hidden,
            "{\"kept\":\"{\\\"b\\\":" + inText + "}\"}"};
        for (const QByteArray& document : hiding)
            support.addText("hiding" + QString::number(hiding.indexOf(document)), document);
        QString error;
        QVERIFY2(support.write(path("support.tar.gz"), error), qPrintable(error));
        QVERIFY(!support.write(path("missing/support.tar.gz"), error));
        QVERIFY2(error.contains("missing/support.tar.gz: "), qPrintable(error));
        QVERIFY(!support.write(path("left.tar.gz"), error, [] { return true; }));
        QVERIFY(!QFile::exists(path("left.tar.gz")));
        QProcess tar;
        tar.setWorkingDirectory(m_folder.path());
        tar.start("tar", {"-xzf", "support.tar.gz"});
        QVERIFY_BOTH(tar.waitForFinished(), tar.exitCode() == 0);
        const QString folder = path("rules-workbench-support/");
        QCOMPARE(QDir(folder).entryList(QDir::Files),
                 QStringList({"broken.json", "config.json", "gone.json", "hiding0", "hiding1",
                              "hiding2", "hiding3", "hiding4", "log.txt", "platform.txt",
                              "session.jsonl", "template.json"}));
        for (const QString& name : QDir(folder).entryList(QDir::Files))
            QVERIFY2(!ExampleFiles::contentOf(folder + name).contains(kSecret), qPrintable(name));
        for (const QString& name : QDir(folder).entryList({"hiding*"}))
            QVERIFY2(ExampleFiles::contentOf(folder + name).contains("kept"), qPrintable(name));
        QVERIFY(WorkbenchFiles::read(folder + "template.json") ==
                WorkbenchFiles::read(Examples::templateFile("tripwire")));
        QCOMPARE(ExampleFiles::contentOf(folder + "log.txt").count("rtsp://***@host/one"), 2);
        QVERIFY(ExampleFiles::contentOf(folder + "session.jsonl").contains("\"save\""));
        QVERIFY(ExampleFiles::contentOf(folder + "gone.json").contains("gone.json: No such file"));
        QVERIFY(ExampleFiles::contentOf(folder + "platform.txt").contains(qVersion()));
    }
};

QTEST_MAIN(TstFirstSteps)
#include "tst_firststeps.moc"
