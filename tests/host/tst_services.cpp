#include "host/cuipluginmessage.h"
#include "host/kqmessagebox.h"
#include "host/maskedaddress.h"
#include "host/skin.h"
#include "tests/support/rulestest.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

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

    void addressesAreMasked()
    {
        const auto check = [](const char* address, const char* shown) {
            QCOMPARE(UICommonMdl::maskedAddress(QLatin1String(address)), QString(shown));
        };
        check("rtsp://cam:554/live", "rtsp://cam:554/live");
        check("rtsp://user:secret@cam/live", "rtsp://***@cam/live");
        check("rtsp://secret@cam", "rtsp://***@cam");
        check("rtsp://user:se@cr/e?t@cam/live", "rtsp://***@cam/live");
        check("rtsp://cam/live?user=a&password=secret", "rtsp://cam/live?***");
        check("/home/me/a@b.png", "/home/me/a@b.png");
        check("", "");
    }
};

QTEST_MAIN(TstServices)
#include "tst_services.moc"
