#include "host/api/rtspvideoparam.h"
#include "host/sample/samplecamerasource.h"
#include "host/video/channelsources.h"
#include "host/video/picturefile.h"
#include "host/video/picturesize.h"
#include "host/video/picturesource.h"
#include "host/video/qrtspvideownd.h"
#include "tests/support/fixtures.h"
#include "tests/support/rulestest.h"

using namespace UICommonMdl;
using kql::Json::Value;

namespace
{

const auto kFakeAddress = QString("fake:");
const auto kChannel = QString("channel");

/// A source whose pictures and failures the test makes.
class FakeSource : public PictureSource
{
public:
    void start() override { setState(PictureState::Connecting); }
    void stop() override { setState(PictureState::Ended); }
    QImage picture() const override { return m_picture; }
    QSize pictureSize() const override { return m_picture.size(); }
    void setTargetSize(const QSize& size) override { m_target = size; }

    void push(const QSize& size)
    {
        m_picture = QImage(size, QImage::Format_RGB32);
        m_picture.fill(Qt::blue);
        setState(PictureState::Playing);
        announcePicture();
    }
    void lose(const QString& reason) { setState(PictureState::NoSignal, reason); }
    QSize target() const { return m_target; }

private:
    QImage m_picture;
    QSize m_target;
};

QPointer<FakeSource> g_fake;

std::unique_ptr<PictureSource> makeFake(const QString& address, const StreamOptions&)
{
    if (address != kFakeAddress)
        return nullptr;
    auto source = std::make_unique<FakeSource>();
    g_fake = source.get();
    return source;
}

ChannelSources& sources()
{
    return KQGUI::KQSingleton<ChannelSources>::Instance();
}

/// Everything that a surface delivers.
struct Surface {
    explicit Surface(const QSize& size)
    {
        window.resize(size);
        const auto at = [](QMouseEvent* event) {
            return QString("%1,%2").arg(event->x()).arg(event->y());
        };
        QObject::connect(&window, &QRtspVideoWnd::SignalMousePress,
                         [=](QMouseEvent* event) { log.append("press " + at(event)); });
        QObject::connect(&window, &QRtspVideoWnd::SignalMoveEvent,
                         [=](QMouseEvent* event) { log.append("move " + at(event)); });
        QObject::connect(&window, &QRtspVideoWnd::sgnSWDbClicked, [this](int pane, int x, int y) {
            log.append(QString("double %1 %2,%3").arg(pane).arg(x).arg(y));
        });
        window.registerDrawCallback(&Surface::draw, this);
        window.registerVideoSizeCallback(&Surface::size, this);
        window.setDrawEnabled(true);
    }

    ~Surface()
    {
        window.resetToolBar(0);
        sources().setAddress(kChannel, {});
    }

    void openFake()
    {
        sources().setAddress(kChannel, kFakeAddress);
        QVERIFY(window.openLivePicture(kChannel));
        QVERIFY(g_fake);
    }

    void send(QEvent::Type type, const QPoint& at)
    {
        QMouseEvent event(type, at, window.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&window, &event);
    }

    static void draw(void* deviceContext, void* user)
    {
        auto* const painter = static_cast<QPainter*>(deviceContext);
        ++static_cast<Surface*>(user)->draws;
        painter->fillRect(-500, -500, 2000, 2000, Qt::red);
        painter->fillRect(0, 0, 1, 1, Qt::green);
    }

    static void size(int width, int height, void* user)
    {
        static_cast<Surface*>(user)->sizes.append({width, height});
    }

    QRtspVideoWnd window;
    QStringList log;
    QList<QSize> sizes;
    int draws = 0;
};

QByteArray encoded(const char* format, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

/// The path of a new file with that content.
QString written(const QTemporaryDir& folder, const QByteArray& bytes)
{
    QFile file(folder.filePath(QString("picture.jpg")));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qWarning("%s was not written", qPrintable(file.fileName()));
    return file.fileName();
}

} // namespace

class TstVideoWnd : public RulesTest
{
    Q_OBJECT

private slots:
    void letterboxes()
    {
        const auto check = [](const QSize& picture, const QSize& pane, const QRect& expected) {
            QCOMPARE(letterboxed(picture, QRect(QPoint(), pane)), expected);
        };
        check({400, 400}, {640, 300}, {170, 0, 300, 300});
        check({100, 100}, {103, 100}, {1, 0, 100, 100});
        check({1, 16384}, {100, 100}, {49, 0, 1, 100});
        check({}, {100, 100}, {});
        check({100, 100}, {0, 50}, {});
    }

    void mouseArrivesInPictureCoordinates()
    {
        Surface surface({640, 460});
        surface.openFake();
        surface.send(QEvent::MouseButtonPress, {320, 230});
        QCOMPARE(surface.log, QStringList()); // there is no picture yet
        g_fake->push({1280, 720});
        for (const QPoint& beside : {QPoint(5, 41), QPoint(5, 418), QPoint(5, 459)}) {
            surface.send(QEvent::MouseButtonPress, beside);
            surface.send(QEvent::MouseMove, beside);
            surface.send(QEvent::MouseButtonDblClick, beside);
        }
        QCOMPARE(surface.log, QStringList());
        QSignalSpy clicks(&surface.window, &QRtspVideoWnd::sgnWndClick);
        surface.send(QEvent::MouseButtonPress, {0, 50});
        surface.send(QEvent::MouseMove, {639, 409});
        surface.send(QEvent::MouseButtonDblClick, {7, 60});
        // A little beside the picture lies on its border.
        surface.send(QEvent::MouseMove, {639, 417});
        surface.send(QEvent::MouseButtonPress, {3, 42});
        QCOMPARE(surface.log, QStringList({"press 0,0", "move 639,359", "double 0 7,10",
                                           "move 639,360", "press 3,0"}));
        QCOMPARE(clicks.count(), 2);
        QCOMPARE(clicks.last(), QVariantList({0, 3, 0}));
    }

    void drawsOverThePictureOnly()
    {
        Surface surface({200, 200});
        surface.openFake();
        surface.window.grab();
        QCOMPARE(surface.draws, 0);
        g_fake->push({400, 200});
        const auto pixel = [&](int x, int y) {
            return surface.window.grab().toImage().pixelColor(x, y);
        };
        QCOMPARE(pixel(0, 50), QColor(Qt::green));
        QCOMPARE(pixel(1, 50), QColor(Qt::red));
        QCOMPARE(pixel(199, 149), QColor(Qt::red));
        const QColor ground = pixel(0, 49);
        QVERIFY(ground.lightness() < 60);
        QCOMPARE(pixel(199, 150), ground);
        surface.window.setDrawEnabled(false);
        QCOMPARE(pixel(0, 50), QColor(Qt::blue));
    }

    void keepsHugePicturesSmaller()
    {
        Surface surface({32767, 32767});
        surface.openFake();
        surface.window.setDrawEnabled(false);
        g_fake->push({400, 200});
        QImage image(64, 64, QImage::Format_RGB32);
        surface.window.render(&image, {}, QRect(32700, 24540, 64, 64));
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::blue));
        QVERIFY(image.pixelColor(63, 63) != QColor(Qt::blue)); // below the picture
        const QSize kept = g_fake->target();
        QCOMPARE(qRound(10.0 * kept.width() / kept.height()), 20);
        QVERIFY(qint64(kept.width()) * kept.height() < 1 << 27);
    }

    void paintsOncePerPicture()
    {
        Surface surface({200, 100});
        surface.openFake();
        surface.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&surface.window));
        g_fake->push({400, 200});
        QTRY_VERIFY_WITH_TIMEOUT(surface.draws > 0, kTryFor);
        QCoreApplication::processEvents();
        for (int pictures : {1, 1, 5}) {
            const int before = surface.draws;
            while (pictures--)
                g_fake->push({400, 200});
            QCOMPARE(surface.draws, before);
            QTRY_COMPARE_WITH_TIMEOUT(surface.draws, before + 1, kTryFor);
            QCoreApplication::processEvents();
            QCOMPARE(surface.draws, before + 1);
        }
    }

    void reportsSizeAndRectangle()
    {
        Surface surface({200, 100});
        QSignalSpy changes(&surface.window, &QRtspVideoWnd::sgnPictureRectChanged);
        surface.openFake();
        QCOMPARE(surface.window.paneRect(0), QRect());
        g_fake->push({400, 200});
        g_fake->push({400, 200});
        QCOMPARE(surface.sizes, QList<QSize>({QSize(400, 200)}));
        QCOMPARE(changes.count(), 1);
        g_fake->push({100, 100});
        QCOMPARE(surface.sizes.last(), QSize(100, 100));
        QCOMPARE(changes.count(), 2);
    }

    void asksForTheShownSize()
    {
        Surface surface({200, 100});
        surface.openFake();
        g_fake->push({400, 200});
        for (const QSize& shown : {QSize(200, 100), QSize(100, 50)}) {
            surface.window.resize(shown.width(), 100);
            surface.window.grab();
            QCOMPARE(g_fake->target(), shown * surface.window.devicePixelRatioF());
        }
    }

    void keepsLastPictureWithoutSignal()
    {
        Surface surface({640, 360});
        surface.openFake();
        QVERIFY(!surface.window.statusText().isEmpty());
        g_fake->push({640, 360});
        QCOMPARE(surface.window.statusText(), QString());
        g_fake->lose(QString("Camera is gone"));
        for (const char* part : {"Camera is gone", "Last picture: "})
            QVERIFY2(surface.window.statusText().contains(QLatin1String(part)), part);
        const auto* const again = surface.window.findChild<QPushButton*>("tryAgain");
        QCoreApplication::processEvents();
        for (const bool drawing : {true, false}) {
            surface.window.setProperty("drawing", drawing);
            QCOMPARE(surface.window.childAt(again->geometry().center()) == again, !drawing);
        }
        surface.send(QEvent::MouseButtonPress, {5, 5});
        QCOMPARE(surface.log.size(), 1);
        surface.window.grab();
        QVERIFY(surface.draws > 0);
    }

    void opensOnlyStreamsOfAClient()
    {
        QTemporaryDir folder;
        const QString picture = written(folder, encoded("png", {64, 48}));
        Surface surface({640, 360});
        const auto opens = [&surface](const QString& address) {
            PreviewLogical::RtspVideoParam param;
            param.rtspUrl = address;
            const bool isOpen = surface.window.openByRtsp(param);
            const QString status = surface.window.statusText();
            if (isOpen == status.contains("Only rtsp and rtsps addresses"))
                qWarning("%s: %s", qPrintable(address), qPrintable(status));
            return isOpen;
        };
        const auto addresses = [&](const char* name) {
            const Value list = Fixtures::read("openable.json")[name];
            return Fixtures::textsOf(list).replaceInStrings("PICTURE", picture);
        };
        for (const QString& address : addresses("opened"))
            QVERIFY2(opens(address), qPrintable(address));
        for (const QString& address : addresses("refused")) {
            QVERIFY2(!opens(address), qPrintable(address));
            QVERIFY2(surface.window.paneRect(0).isEmpty(), qPrintable(address));
        }
        // The operator's own address may be a file, whose content counts, not its name.
        for (const QString& address :
             {picture, QUrl::fromLocalFile(picture).toString(), ' ' + picture + '\n'}) {
            sources().setAddress(kChannel, address);
            QVERIFY(surface.window.openLivePicture(kChannel));
            QTRY_COMPARE_WITH_TIMEOUT(surface.window.paneRect(0), QRect(80, 0, 480, 360), kTryFor);
            QCOMPARE(surface.window.statusText(), QString());
        }
    }

    void savesPicturesInOneStep()
    {
        QTemporaryDir folder;
        const QString path = written(folder, "before");
        const QImage picture = QImage::fromData(encoded("png", {8, 6}));
        for (const QString& wrong : {path + ".nonsense", folder.filePath("missing/picture.png")}) {
            QString error;
            QVERIFY_BOTH(!savePicture(picture, wrong, error), error.startsWith(wrong + ": "));
        }
        QString error;
        QVERIFY(!savePicture({}, path, error));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList("picture.jpg"));
        QVERIFY(QImage(path).isNull());
        QVERIFY(savePicture(picture, path, error));
        QCOMPARE(QImage(path).size(), picture.size());
    }

    void closesWhatWasOpened()
    {
        Surface surface({640, 360});
        const QString idle = surface.window.statusText();
        PreviewLogical::RtspVideoParam param;
        param.sessionId = 5;
        param.playType = 2;
        param.rtspUrl = QString("http://user:secret@camera/live");
        QVERIFY(!surface.window.openByRtsp(param));
        const QString refused = surface.window.statusText();
        QVERIFY_BOTH(refused != idle, !refused.contains("secret"));
        surface.window.closeRtsp(4, 2);
        surface.window.closeRtsp(5, 1);
        QCOMPARE(surface.window.statusText(), refused);
        surface.window.closeRtsp(5, 2);
        QCOMPARE(surface.window.statusText(), idle);
        // The host may close the picture while the source announces it.
        surface.openFake();
        connect(&surface.window, &QRtspVideoWnd::sgnPictureRectChanged,
                [&]() { surface.window.resetToolBar(0); });
        g_fake->push({640, 360});
        QVERIFY2(g_fake, "the source was deleted under its own signal");
        QCOMPARE(surface.window.statusText(), idle);
        QTRY_VERIFY_WITH_TIMEOUT(!g_fake, kTryFor);
    }

    void followsTheChannelsAddress()
    {
        Surface surface({640, 360});
        surface.openFake();
        sources().setAddress("another", QString("nowhere.png"));
        const QPointer<FakeSource> first = g_fake;
        sources().setAddress(kChannel, QString("nowhere.mp4"));
        QTRY_VERIFY_WITH_TIMEOUT(surface.window.statusText().contains("There is no such file."),
                                 kTryFor);
        QTRY_VERIFY_WITH_TIMEOUT(!first, kTryFor);
        sources().setAddress(kChannel, {});
        QTRY_COMPARE_WITH_TIMEOUT(surface.sizes.size(), 1,
                                  kTryFor); // the sample camera is the default
        QCOMPARE(surface.sizes.first(), QSize(1280, 720));
    }

    /// The file's thread scales it, and again when another size is asked for.
    void scalesStillPicturesElsewhere()
    {
        const QTemporaryDir folder;
        const auto source = sources().makeSource(written(folder, encoded("png", {4000, 8000})));
        source->start();
        QVERIFY(source->picture().isNull());
        for (const QSize& size : {QSize(1080, 2160), QSize(30, 60), QSize(7, 300)}) {
            QTRY_COMPARE_WITH_TIMEOUT(source->picture().size(), size, kTryFor);
            QCOMPARE(source->picture().pixelColor(3, 3), QColor(Qt::gray));
            source->setTargetSize(size.width() > 30 ? QSize(30, 60) : QSize(7, 300));
        }
        QCOMPARE(source->fullPicture().size(), QSize(4000, 8000));
        QCOMPARE(source->statistics().dropped, 0);

        const auto bounded = sources().makeSource(written(folder, encoded("png", {400, 800})));
        bounded->setBounds({300, 100});
        QSignalSpy ready(bounded.get(), &PictureSource::sgnPictureReady);
        bounded->start();
        QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, kTryFor);
        QCOMPARE(bounded->picture().size(), QSize(50, 100));
        QCOMPARE(bounded->pictureSize(), QSize(400, 800));
    }

    void sampleCameraIsReproducible()
    {
        const QImage picture = SampleCameraSource::paintFrame(40);
        QCOMPARE(picture.size(), QSize(1280, 720));
        QCOMPARE(SampleCameraSource::paintFrame(40), picture);
        QVERIFY(SampleCameraSource::paintFrame(41) != picture);
        qputenv("KQ_SAMPLE_FREEZE", "40");
        SampleCameraSource frozen;
        qunsetenv("KQ_SAMPLE_FREEZE");
        frozen.start();
        QCOMPARE(frozen.picture(), picture);
        frozen.setTargetSize({640, 360});
        QCOMPARE(frozen.picture().size(), QSize(640, 360));
        QCOMPARE(frozen.pictureSize(), QSize(1280, 720));
    }

protected:
    void prepare() override { sources().addMaker(&makeFake); }
};

QTEST_MAIN(TstVideoWnd)
#include "tst_videownd.moc"
