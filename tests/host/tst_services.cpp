#include "host/api/cuipluginmessage.h"
#include "host/api/kqmessagebox.h"
#include "host/api/skin.h"
#include "host/video/maskedaddress.h"
#include "host/video/streamaddress.h"
#include "tests/support/rulestest.h"

#include <functional>
#include <memory>

using KQGUI::KQMessageBox;
using UICommonMdl::CUIPluginMessage;
using UICommonMdl::PluginMsg_Param;

namespace
{

/// Lets @p act answer the next message box.
void atNextBox(const std::function<void(QMessageBox*)>& act)
{
    QTimer::singleShot(0, qApp, [act]() {
        auto* const box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        act(box);
    });
}

QMessageBox::StandardButton ask(QWidget* parent)
{
    return KQMessageBox::ShowInformation(parent, KQMessageBox::kQuestion, QStringLiteral("Prompt"),
                                         QStringLiteral("Sure?"),
                                         QMessageBox::Yes | QMessageBox::No);
}

} // namespace

class TstServices : public RulesTest
{
    Q_OBJECT

private slots:
    void busDeliversLaterInOrderOnTheGuiThread()
    {
        auto& bus = KQGUI::KQSingleton<CUIPluginMessage>::Instance();
        QList<int> ids;
        bool isOnGuiThread = true;
        const auto receive = [&](const PluginMsg_Param& message) {
            isOnGuiThread = isOnGuiThread && QThread::currentThread() == qApp->thread();
            ids.append(message.id);
            if (message.id == 0)
                bus.PostEvent({1000, {}, {}});
        };
        const auto connection = connect(&bus, &CUIPluginMessage::sgnPluginMessage, receive);
        QList<int> expected;
        const auto post = [&](int from, int to) {
            for (int id = from; id < to; ++id) {
                bus.PostEvent({id, QStringLiteral("widget"), {}});
                expected.append(id);
            }
        };
        post(0, 50);
        const std::unique_ptr<QThread> thread(QThread::create([&]() { post(50, 100); }));
        thread->start();
        QVERIFY(thread->wait());
        QVERIFY2(ids.isEmpty(), "a message was delivered while it was posted");
        expected.append(1000);
        QTRY_COMPARE_WITH_TIMEOUT(ids, expected, kTryFor);
        QVERIFY(isOnGuiThread);
        disconnect(connection);
    }

    void skinIsFound()
    {
        const auto path = [] {
            return UICommonMdl::GetSkinPath(QStringLiteral("SkinTest"),
                                            QStringLiteral("Window.qss"));
        };
        QCOMPARE(path(), QStringLiteral(":/skin/SkinTest/Window.qss"));
        const QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("skin/SkinTest")));
        QFile sheet(folder.filePath(QStringLiteral("skin/SkinTest/Window.qss")));
        QVERIFY(sheet.open(QIODevice::WriteOnly));
        sheet.write("QLabel { color: red; /* \xC3\xA9 */ }");
        sheet.close();
        QCoreApplication::addLibraryPath(folder.path());
        const QString beside = path();
        QCoreApplication::removeLibraryPath(folder.path());
        QVERIFY(beside.endsWith(QStringLiteral("/skin/SkinTest/Window.qss")));
        QVERIFY(!beside.startsWith(QLatin1Char(':')));
        qputenv("KQ_SKIN_DIR", folder.filePath(QStringLiteral("skin")).toUtf8());
        QCOMPARE(path(), sheet.fileName());
        qunsetenv("KQ_SKIN_DIR");

        QString text;
        QVERIFY(!UICommonMdl::loadStyleSheet(folder.path(), text));
        QVERIFY(UICommonMdl::loadStyleSheet(sheet.fileName(), text));
        QCOMPARE(text, QString::fromUtf8("QLabel { color: red; /* \xC3\xA9 */ }"));
    }

    void boxShowsPlainText()
    {
        const auto text = QStringLiteral("<b>Name</b> & <img src=\"x\">");
        int boxes = 0;
        atNextBox([&](QMessageBox* box) {
            ++boxes;
            QCOMPARE(box->windowTitle() + box->text(), QStringLiteral("Error") + text);
            QCOMPARE(box->textFormat(), Qt::PlainText);
            QCOMPARE(box->icon(), QMessageBox::Critical);
            box->accept();
        });
        KQMessageBox::ShowError(nullptr, QStringLiteral("Error"), text);
        atNextBox([&](QMessageBox* box) {
            ++boxes;
            QVERIFY(box->text().size() < 5000 && box->text().count('\n') < 30 &&
                    !box->text().contains(QChar(0x2028)));
            QCOMPARE(box->icon(), QMessageBox::Information);
            box->accept();
        });
        KQMessageBox::ShowNotice(nullptr, QStringLiteral("Notice"),
                                 QString("x\n\u2028").repeated(9000) + QString(9000, 'x'));
        QCOMPARE(boxes, 2);
    }

    void escapeAnswersNo()
    {
        atNextBox([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
        QCOMPARE(ask(nullptr), QMessageBox::No);
    }

    void boxSurvivesItsParent()
    {
        auto parent = std::make_unique<QWidget>();
        QPointer<QMessageBox> open;
        atNextBox([&](QMessageBox* box) {
            open = box;
            parent.reset();
        });
        QCOMPARE(ask(parent.get()), QMessageBox::NoButton);
        QVERIFY(!parent && !open);
    }

    /// As it is shown, kept, and sent; "=" stands for the address itself.
    void addressesHideTheirLogin()
    {
        const char* const rows[][4] = {
            {"rtsp://cam:554/live", "=", "=", "="},
            {"rtsp://[::1]:554/live", "=", "=", "="},
            {"rtsp://user:X@cam/live", "rtsp://***@cam/live", "rtsp://cam/live", "="},
            {"rtsp://X@cam", "rtsp://***@cam", "rtsp://cam", "="},
            {"rtsp://u:p%40X%2z@cam", "rtsp://***@cam", "rtsp://cam", "rtsp://u:p%40X%252z@cam"},
            {"rtsp://u:X/?#X @X@cam:1/live?a=b", "rtsp://***@cam:1/live?***", "rtsp://cam:1/live",
             "rtsp://u:X%2f%3f%23X%20%40X@cam:1/live?a=b"},
            {"rtsp://u:X@X@cam/a@b", "rtsp://***@b", "", "rtsp://u:X%40X@cam/a@b"},
            {"rtsp://u:X@X/X?X@cam/live", "rtsp://***", "", "="},
            {"rtsp://cam/a?user=u&password=X@X&b=1", "rtsp://cam/a?***", "rtsp://cam/a", "="},
            {"rtsp://cam/a?p=X", "rtsp://cam/a?***", "rtsp://cam/a", "="},
            {"rtsp://cam/a?u:X", "rtsp://cam/a?***", "rtsp://cam/a", "="},
            {"rtsp://cam/a;user:u;pw:X", "rtsp://cam/a;user:***", "rtsp://cam/a;user:", "="},
            {"rtsp://cam/u=u&pw=X&b=1", "rtsp://cam/u=***&pw=***&b=1", "rtsp://cam/u=&pw=&b=1",
             "="},
            {"rtsp://cam/token=X", "rtsp://cam/token=***", "rtsp://cam/token=", "="},
            {"rtsp://cam/p%61ss=X", "rtsp://cam/p%61ss=***", "rtsp://cam/p%61ss=", "="},
            {"rtsp://u:a@X?x@1.2.3.4/b", "rtsp://***", "", "="},
            {"rtsp://u%3AX%40cam/a", "rtsp://***", "", "="},
            {"u%3AX%40cam/a", "***@cam/a", "", "="},
            {":X@cam/a", "***@cam/a", "", "="},
            {"/here/:X@cam", "/here/***@cam", "", "="},
            {"u: X@cam/a", "***@cam/a", "", "="},
            {"cam:554/a?X", "cam:554/a?***", "", "="},
            {"/here/cam?p=X", "/here/cam?***", "", "="},
            {"rtsp://cam/user=u&Password=X&b=1", "rtsp://cam/user=***&Password=***&b=1",
             "rtsp://cam/user=&Password=&b=1", "="},
            {"rtsp://10.0.0.5:554/user=u&passwd=p@X&b=1",
             "rtsp://10.0.0.5:554/user=***&passwd=***&b=1", "rtsp://10.0.0.5:554/user=&passwd=&b=1",
             "="},
            {"rtsp://cam/c;PWD=X/X", "rtsp://cam/c;PWD=***", "rtsp://cam/c;PWD=", "="},
            {"rtsp://cam#X", "rtsp://cam#***", "rtsp://cam", "="},
            {"rtsp://u:X/cam", "rtsp://u:***/cam", "", "="},
            {"rtsp://u:X#X/cam@1:99999", "rtsp://***@1:***", "", "rtsp://u:X%23X%2fcam@1:99999"},
            {"rtsp:/u:X@cam/a", "rtsp:/***@cam/a", "", "="},
            {"rtsp:/u:X/cam", "rtsp:/u:***/cam", "", "="},
            {"rtsp:u:X@cam", "***@cam", "", "="},
            {"u:X X@cam/a?X", "***@cam/a?***", "", "="},
            {"/here/u:X@cam", "/here/***@cam", "", "="},
            {"u:X@cam/a?b=rtsp://c", "***@cam/a?***", "", "="},
            {"no file: rtsp://u:X@cam: gone", "no file: rtsp://***@cam: gone",
             "no file: rtsp://cam: gone", "="},
            {"/home/me/a@b#?", "=", "=", "="},
            {"really? #1", "=", "=", "="},
            {"C:\\me\\a@b.png", "=", "=", "="},
            {"in here: /home/me/a@b.png", "=", "=", "="},
            {"", "=", "=", "="},
        };
        for (const auto& [address, shown, kept, sent] : rows) {
            const QString given(address);
            const auto check = [&](const QString& made, const char* expected) {
                const QString whole(*expected == '=' ? given : expected);
                QVERIFY2(made == whole, qPrintable(given + " gives " + made));
            };
            check(UICommonMdl::maskedAddress(given), shown);
            check(UICommonMdl::addressWithoutLogin(given), kept);
            check(UICommonMdl::StreamAddress::parse(given).encoded(), sent);
        }
        const auto passesOn = [](const char* from, const char* to) {
            using UICommonMdl::StreamAddress;
            return StreamAddress::parse(from).mayPassOnTo(StreamAddress::parse(to));
        };
        for (const char* same : {"rtsp://CAM/other", "rtsp://x@cam:554", "rtsps://cam:554/?a"})
            QVERIFY2(passesOn("rtsp://u:X@cam/live", same), same);
        for (const char* other : {"rtsp://cam:555/live", "rtsp://cam2/live",
                                  "rtsp://evil y/@cam/live", "http://cam:554/", "rtsp:evil://cam/",
                                  "rtsp:/cam/", "", "rtsp://cam:554:1/", "rtsps://cam/"})
            QVERIFY2(!passesOn("rtsp://u:X@cam/live", other), other);
        QVERIFY(!passesOn("rtsps://cam:1", "rtsp://cam:1"));
    }
};

QTEST_MAIN(TstServices)
#include "tst_services.moc"
