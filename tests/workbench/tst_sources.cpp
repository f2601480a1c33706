#include "host/video/channelsources.h"
#include "host/video/qrtspvideownd.h"
#include "tests/support/examplefiles.h"
#include "tests/support/fixtures.h"
#include "tests/support/fulldisk.h"
#include "tests/support/rulestest.h"
#include "tests/support/workbenchfiles.h"
#include "workbench/commandline.h"
#include "workbench/messagedock.h"
#include "workbench/messagerecord.h"
#include "workbench/recordedstep.h"
#include "workbench/sourcebook.h"
#include "workbench/sourcesdialog.h"
#include "workbench/workbenchwindow.h"

namespace
{

const QString kSecret = "rtsp://viewer:s3cr3t@host/one";
const QString kMasked = "rtsp://***@host/one";
const QString kOpen = "rtsp://host/one";
const char kBlock[] = "{\"a\":[1,{\"rtspUrl\":\"%1\"}],\"b\":\"x \\\"@ y\"}";

QString addressOf(const QString& channel)
{
    return KQGUI::KQSingleton<UICommonMdl::ChannelSources>::Instance().address(channel);
}

using ExampleFiles::contentOf;

bool isPrivate(const QString& file)
{
    return !(QFile::permissions(file) & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther |
                                         QFile::WriteOther | QFile::ExeOwner));
}

/// Every text that a window shows, in its widgets, its menus and the cells of its tables.
QString shownBy(const QWidget& window)
{
    QStringList texts{window.windowTitle()};
    for (const auto* action : window.findChildren<QAction*>())
        texts << action->text() << action->toolTip();
    for (const auto* widget : window.findChildren<QWidget*>())
        texts << widget->windowTitle() << widget->toolTip() << widget->property("text").toString()
              << widget->property("plainText").toString();
    for (const auto* view : window.findChildren<QAbstractItemView*>()) {
        const QAbstractItemModel* model = view->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column)
                texts << model->index(row, column).data().toString();
        }
    }
    return texts.join('\n');
}

} // namespace

/// Where the workbench's pictures come from: command line, dialog, menu, what is kept.
class TstSources : public RulesTest
{
    Q_OBJECT

private slots:
    void readsTheCommandLine()
    {
        const auto check = [](const QStringList& arguments, const QString& first,
                              const QString& seventh) {
            CommandLine line;
            const QStringList all{"rules-workbench", "--template",
                                  ExampleFiles::folder() + "template.json"};
            QCOMPARE(line.parse(all + arguments), CommandLine::Outcome::Run);
            WorkbenchWindow window(line.options());
            QString error;
            QVERIFY2(window.start(error), qPrintable(error));
            QCOMPARE(addressOf("1"), first);
            QCOMPARE(addressOf("7"), seventh);
        };
        check({}, "sample:", "sample:");
        check({"--source", kSecret}, kSecret, "sample:");
        check({"--picture", "a.png"}, "a.png", "sample:");
        check({"--channel-source", "7=" + kSecret + "?a=b", "--channel-source", "1=b.mp4"}, "b.mp4",
              kSecret + "?a=b");
        check({"--channel-source", "1=b.mp4", "--source", "c.mp4"}, "c.mp4", "sample:");
        for (const char* wrong : {"1", "=a", "1=", "u:s3cr3t@host/a=b"})
            QCOMPARE(CommandLine().parse({"rules-workbench", "--channel-source", wrong}),
                     CommandLine::Outcome::Unusable);
    }

    void keepsWhatOnlyTheUserReads()
    {
        const QString file = m_folder.filePath("new/sources.ini");
        const SourceBook::Addresses addresses{
            {"1", kSecret}, {"a/b=\"%", "C:\\fü, x@y.mp4"}, {"@ByteArray(a)", "@@Invalid()"}};
        {
            SourceBook book;
            book.addRecent("unkept");
            book.keepIn(file);
            QVERIFY(!QFile::exists(file));
            book.setRemembersLogins(true);
            book.overlay({{"9", "this run"}});
            for (int i = 0; i < 15; ++i)
                book.addRecent(QString::number(i));
            book.addRecent(kSecret);
            book.addRecent("12");
            QVERIFY(isPrivate(file));
            QVERIFY(QFile::setPermissions(file,
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
        }
        SourceBook again;
        again.keepIn(file);
        QVERIFY(again.addresses().isEmpty());
        QCOMPARE(again.recent().mid(0, 4), QStringList({"12", kSecret, "14", "13"}));
        QCOMPARE(again.recent().size(), 10);
        QCOMPARE(SourceBook::absolute(" \trtsp://host/a b\n"), QString("rtsp://host/a b"));
        QCOMPARE(SourceBook::absolute(" a b.png "), QDir::current().filePath("a b.png"));
        again.setAddresses(addresses);
        QVERIFY(isPrivate(file));
        SourceBook third;
        third.keepIn(file);
        QCOMPARE(third.addresses(), addresses);
        third.setRemembersLogins(false);
        third.setAddresses(addresses);
        QCOMPARE(third.addresses(), addresses);
        QVERIFY_BOTH(third.recent().contains(kSecret), !contentOf(file).contains("s3cr3t"));
        SourceBook open;
        open.keepIn(file);
        QCOMPARE(open.addresses().value("1"), kOpen);
        QCOMPARE(open.recent().mid(0, 2), QStringList({"12", kOpen}));
        third.setAddresses({});
        SourceBook empty;
        empty.keepIn(file);
        QVERIFY_BOTH(empty.addresses().isEmpty(), empty.recent() == open.recent());
    }

    /// As earlier workbenches kept it.
    void takesLoginsOutOfOldFiles()
    {
        const QString file = m_folder.filePath("old.ini");
        QVERIFY(QFile::copy(Fixtures::path("oldsources.ini"), file));
        SourceBook old;
        old.keepIn(file);
        QCOMPARE(old.addresses().value("1"), QString("rtsp://u:s3cr3t@host"));
        const QByteArray left = contentOf(file);
        QVERIFY2(!left.contains("s3cr3t"), left.constData());
        QVERIFY2(left.contains("rtsp://host"), left.constData());
    }

    void keepsOldFilesOnAFullDisk()
    {
        FullDisk disk;
        const SourceBook::Addresses files{{"1", "one.mp4"}};
        SourceBook full;
        full.keepIn(disk.path("sources.ini"));
        full.setAddresses(files);
        disk.fill();
        full.setAddresses({});
        QVERIFY2(full.error().contains("; the old file stands"), qPrintable(full.error()));
        SourceBook kept;
        kept.keepIn(disk.path("sources.ini"));
        QCOMPARE(kept.addresses(), files);
        // Told without a channel, too.
        disk.makeRoom();
        QVERIFY(QFile::copy(Fixtures::path("oldsources.ini"), disk.path("logins.ini")));
        disk.fill();
        WorkbenchWindow window({});
        window.keepSources(disk.path("logins.ini"));
        QVERIFY(window.troubles().lines().join(' ').contains("logins.ini"));
    }

    void recordsNoPasswords()
    {
        WorkbenchOptions options;
        const auto isRecorded = [&options](const char* source) {
            options.source = source;
            return RecordedStep::load(nullptr, options).isMember("source");
        };
        for (const char* source : {"rtsp://host/user=a&password=X&b=1", "u:X@host/cam",
                                   "rtsp:/u:X@host", "rtsp://u:X/cam", "rtsp://host/cam#X"})
            QVERIFY2(!isRecorded(source), source);
        QVERIFY_BOTH(isRecorded("a@b.mp4"), isRecorded("rtsp://host:554/cam"));
        QVERIFY(isRecorded(qPrintable(WorkbenchFiles::write(m_folder, "at 12:30@gate.mp4", {}))));
    }

    void survivesDamagedSettings()
    {
        for (const char* content :
             {"[sources]\nsize=2000000000\n1\\channel=1\n2\\channel=2\n2\\address=b\n",
              "\xff\xfe[sources\nsize=x\n==", "recent=@Invalid()\n[sources]\nsize=-1\n"}) {
            SourceBook book;
            book.keepIn(WorkbenchFiles::write(m_folder, "damaged.ini", content));
            QVERIFY_BOTH(book.addresses().size() <= 1, !book.addresses().contains("1"));
            // Nothing is put over what may be mended.
            const bool isWhole = *content != '\xff';
            QCOMPARE(book.error().contains("damaged.ini"), !isWhole);
            book.addRecent("one.mp4");
            QCOMPARE(book.error().contains("damaged.ini"), !isWhole);
            QCOMPARE(contentOf(m_folder.filePath("damaged.ini")) != content, isWhole);
        }
    }

    void editsSources()
    {
        SourcesDialog dialog({{"1", kSecret}, {"2", "two.mp4"}});
        dialog.show();
        auto* const table = dialog.findChild<QTableWidget*>();
        auto* const ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        const auto press = [&](const char* name) {
            dialog.findChild<QAbstractButton*>(QLatin1String(name))->click();
        };
        QVERIFY_BOTH(shownBy(dialog).contains(kMasked), !shownBy(dialog).contains("s3cr3t"));
        table->setCurrentCell(0, 0);
        press("edit");
        auto* const editor = table->findChild<QLineEdit*>();
        QVERIFY(editor);
        QCOMPARE(editor->text(), kSecret);
        editor->setText(kSecret + "/more");
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!table->findChild<QLineEdit*>(), kTryFor);
        press("add");
        table->item(2, 0)->setText("2");
        table->item(2, 1)->setText("rtsp://viewer:s3cr3t@other");
        QVERIFY(!ok->isEnabled()); // channel 2 is there already
        table->item(2, 0)->setText({});
        QVERIFY(!ok->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!shownBy(dialog).contains("s3cr3t"),
                                 kTryFor); // the editor has gone
        table->item(2, 0)->setText(" 3 ");
        QVERIFY(ok->isEnabled());
        table->setCurrentCell(1, 1);
        press("remove");
        press("add");
        QVERIFY(!dialog.remembersLogins());
        const SourceBook::Addresses expected{{"1", kSecret + "/more"},
                                             {"3", "rtsp://viewer:s3cr3t@other"}};
        QCOMPARE(dialog.addresses(), expected);
    }

    void showsTheChosenSource()
    {
        WorkbenchOptions options;
        options.templateFile = ExampleFiles::folder() + "template.json";
        options.source = kSecret;
        WorkbenchWindow window(options);
        window.keepSources(m_folder.filePath("window.ini"));
        QString error;
        QVERIFY2(window.start(error), qPrintable(error));
        options.source = "a&b.png";
        QVERIFY(window.load(options, error));
        auto* const recent = window.findChild<QMenu*>("recentSources");
        emit recent->aboutToShow();
        QVERIFY(!shownBy(window).contains("s3cr3t"));
        QList<QAction*> entries = recent->actions();
        QVERIFY(entries.value(2)->text().endsWith("/a&&b.png"));
        QCOMPARE(entries.value(3)->text(), kMasked);
        QCOMPARE(addressOf("1"), QString("a&b.png"));
        entries.value(3)->trigger();
        QCOMPARE(addressOf("1"), kSecret);
        QVERIFY(!shownBy(window).contains("s3cr3t"));
        entries.value(0)->trigger();
        QCOMPARE(addressOf("1"), QString("sample:"));
        // What was missing is looked for again when it is chosen again.
        const QString late = WorkbenchFiles::write(m_folder, "late.png", {});
        QVERIFY(window.load((options.source = late, options), error));
        QTRY_VERIFY_WITH_TIMEOUT(window.videoSurface()->statusText().contains("No signal"),
                                 kTryFor);
        QVERIFY(QImage(8, 6, QImage::Format_RGB32).save(late));
        emit recent->aboutToShow();
        recent->actions().value(2)->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!window.videoSurface()->paneRect(0).isEmpty(), kTryFor);
        // The dialog's answer counts for all channels.
        for (const bool remember : {false, true}) {
            QTimer::singleShot(0, this, [remember]() {
                auto* const dialog =
                    qobject_cast<SourcesDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                dialog->findChild<QTableWidget*>()->item(0, 1)->setText(kSecret);
                dialog->findChild<QAbstractButton*>("remember")->setChecked(remember);
                dialog->accept();
            });
            for (auto* action : window.findChildren<QAction*>()) {
                if (action->text() == "&Sources...")
                    action->trigger();
            }
            QCOMPARE(addressOf("1"), kSecret);
            SourceBook kept;
            kept.keepIn(m_folder.filePath("window.ini"));
            QCOMPARE(kept.addresses().value("1"), remember ? kSecret : kOpen);
            QVERIFY(kept.recent().contains(remember ? kSecret : kOpen));
            QCOMPARE(contentOf(m_folder.filePath("window.ini")).contains("s3cr3t"), remember);
        }
    }

    void masksMessages()
    {
        MessageDock dock;
        const QString block = QString(kBlock).arg(kSecret);
        const auto direction = MessageRecord::Direction::ToModule;
        dock.add({direction, 160, block, block});
        dock.show();
        dock.add({direction, 160, kSecret, "no JSON: " + kSecret});
        dock.add({direction, 160, {}, R"({"a":"rtsp:\/\/u:s3cr3t@host\/one"})"});
        dock.add({direction, 160, {}, R"({"a":"u:s3cr3t\u0040host/one"})"});
        dock.add({direction, 222, "id", "{\"as\" : \"it is\"}"});
        auto* const list = dock.findChild<QTreeWidget*>();
        auto* const text = dock.findChild<QPlainTextEdit*>();
        for (int i = 0; i < 5; ++i) {
            list->setCurrentItem(list->topLevelItem(i));
            QVERIFY(!text->toPlainText().isEmpty());
            QVERIFY2(!shownBy(dock).contains("s3cr3t"), qPrintable(shownBy(dock)));
            QCOMPARE(text->toPlainText().contains("***@host/one"), i < 4);
        }
        QCOMPARE(text->toPlainText(), QString("{\"as\" : \"it is\"}"));
    }

private:
    QTemporaryDir m_folder;
};

QTEST_MAIN(TstSources)
#include "tst_sources.moc"
