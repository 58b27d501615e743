// Memory and time of loading 200 distinct full-screen pictures (480 x 800) through ImageOrvani_01 and
// its shared cache, against QML's own Image loading the same addresses. Run by hand:
//
//   QT_QPA_PLATFORM=offscreen ./bench_image_cache [--repeat N]
//
// The pictures come from a server in a child process, so that their making and serving is neither
// timed nor counted in the memory of the process that loads them. Two kinds of picture:
//   flat   the local content server's pictures (one colour and a caption; a few kB each)
//   noise  random pixels (about 1.1 MB each, 200 of them far more than the cache's byte limit)
// Each run is a fresh client process that shows the pictures one at a time in a full-screen list,
// first 0 to 199 (every picture downloaded), then back from 199 to 0, and reports the time of each
// pass and its resident memory: before the first picture, at its peak, and at the end.

#include "components/cache/contentcache.h"
#include "components/cache/imagecache.h"

#include "contentserver.h"
#include "residentmemory.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The QML text below repeats these numbers as literals (a model of 200, pages of 480 by 800), and
// so does the report's heading, so a change here has to be made in all of them.
constexpr int kPictures = 200;
constexpr int kWidth = 480;
constexpr int kHeight = 800;

// The kernel's high-water mark for the whole life of this process, start-up included. Linux gives
// ru_maxrss in KiB, so it needs no conversion.
qint64 peakResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Serves /app_vd/img/<name>.png with pictures of random pixels made in advance, whatever the query.
class NoiseServer : public QTcpServer
{
public:
    NoiseServer()
    {
        // The fixed seed gives the same pixels on each start, so figures from separate runs are
        // comparable.
        QRandomGenerator random(7);
        for (int i = 0; i < kPictures; ++i) {
            QImage image(kWidth, kHeight, QImage::Format_RGB32);
            for (int y = 0; y < kHeight; ++y) {
                // RGB32 keeps one 32-bit value per pixel, so a row can be filled as quint32. The
                // low 24 bits are random and the top byte is forced to 0xFF: a generated
                // 0x12345678 is stored as 0xFF345678.
                auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
                for (int x = 0; x < kWidth; ++x)
                    line[x] = 0xFF000000u | (random.generate() & 0xFFFFFFu);
            }
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG", 100); // fastest compression; noise does not shrink anyway
            // The key is the path alone, such as /app_vd/img/b7.png; answer() removes the query
            // before it looks here.
            m_pictures.insert(QStringLiteral("/app_vd/img/b%1.png").arg(i).toUtf8(), png);
        }
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                // The socket is also the context object of the connection, so the lambda cannot
                // run once the socket it captured has been deleted.
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
            }
        });
    }

    // The size of whichever picture the hash yields first, used as the typical size in the report;
    // 0 when there is none.
    qint64 pictureBytes() const { return m_pictures.isEmpty() ? 0 : m_pictures.begin().value().size(); }

private:
    // Answers one request per connection. A request may arrive in pieces, so the bytes are
    // gathered per socket, and nothing is sent until the blank line that ends the headers is
    // there.
    void answer(QTcpSocket *socket)
    {
        QByteArray &pending = m_requests[socket];
        pending += socket->readAll();
        if (!pending.contains("\r\n\r\n"))
            return;
        // "GET /app_vd/img/b7.png?image_width=480 HTTP/1.1" split at the spaces gives the target
        // as its second piece. It is copied out before the entry is removed, because pending
        // refers into m_requests and is invalid after that.
        const QByteArray target = pending.split(' ').value(1);
        m_requests.remove(socket);
        const QByteArray path = target.left(target.indexOf('?') < 0 ? target.size() : target.indexOf('?'));
        const auto found = m_pictures.constFind(path);
        if (found == m_pictures.constEnd()) {
            socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        } else {
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\nContent-Length: " +
                          QByteArray::number(found.value().size()) + "\r\n\r\n");
            socket->write(found.value());
        }
        // The close waits until the bytes written above have gone out, so a large picture is not
        // cut short.
        socket->disconnectFromHost();
    }

    QHash<QByteArray, QByteArray> m_pictures;
    QHash<QTcpSocket *, QByteArray> m_requests;
};

// The server child. The noise pictures are all made in the constructor, before the PORTS line is
// printed, so the parent starts no client until they exist. The flush is needed because stdout is
// a pipe here and exec() does not return to empty the buffer.
int serve()
{
    ContentServer content;
    if (!content.listen())
        return 1;
    NoiseServer noise;
    if (!noise.listen(QHostAddress::LocalHost))
        return 1;
    std::printf("PORTS %d %d %lld\n", content.port(), noise.serverPort(), noise.pictureBytes());
    std::fflush(stdout);
    return QCoreApplication::exec();
}

const char *const listQml = R"(
import QtQuick
import QtQuick.Window
import Quelvo.Core as Core

Window {
    id: window
    width: 480
    height: 800
    visible: true

    property string base
    property bool useCache
    readonly property alias view: list

    function pictureReady(i) {
        const page = list.itemAtIndex(i)
        return page !== null && page.ready
    }
    function pictureFailed(i) {
        const page = list.itemAtIndex(i)
        return page !== null && page.failed
    }

    ListView {
        id: list
        anchors.fill: parent
        model: 200
        cacheBuffer: 0
        interactive: false
        delegate: Item {
            id: page
            required property int index
            width: 480
            height: 800
            readonly property bool ready: loader.item !== null && loader.item.pictureReady
            readonly property bool failed: loader.item !== null && loader.item.pictureFailed
            Loader {
                id: loader
                anchors.fill: parent
                sourceComponent: window.useCache ? cached : plain
            }
            Component {
                id: cached
                Core.ImageOrvani_01 {
                    readonly property bool pictureReady: skinState === "ready"
                    readonly property bool pictureFailed: skinState === "invalid"
                    source: "img/b" + page.index + ".png"
                }
            }
            Component {
                id: plain
                Image {
                    readonly property bool pictureReady: status === Image.Ready
                    readonly property bool pictureFailed: status === Image.Error
                    source: window.base + "img/b" + page.index + ".png?image_width=480&image_height=800"
                    fillMode: Image.PreserveAspectFit
                    verticalAlignment: Image.AlignTop
                    smooth: true
                    asynchronous: true
                }
            }
        }
    }
}
)";

// The fields stand in the order in which client() prints them and orchestrate() reads them by
// position. The two cache figures stay 0 in a run with QML's Image.
struct ClientResult
{
    double forwardMs = 0;
    double backwardMs = 0;
    qint64 baselineKiB = 0;
    qint64 peakKiB = 0;
    qint64 endKiB = 0;
    int failures = 0;
    int cacheEntries = 0;
    qint64 cacheBytes = 0;
};

// Measures one loader against one server and prints a single RESULT line. Every early return
// leaves that line out, which runChild() turns into an empty list.
int client(bool useCache, const QString &base)
{
    // Pictures are freed back to the system at once, so that resident memory shows what is alive
    // rather than what the allocator keeps for later.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // The cached delegates name only a relative source such as img/b7.png, so the base has to be
    // set before the window creates its first delegate.
    ImageCache::setBaseUrl(QUrl(base));
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData(listQml, QUrl(QStringLiteral("qrc:/bench/ImageList.qml")));
    if (!component.isReady()) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    // Both properties are given at creation, so the first delegate already picks the right loader
    // and address. Set afterwards, useCache would start as false and the list would begin with a
    // plain Image.
    std::unique_ptr<QObject> root(component.createWithInitialProperties({{"base", base}, {"useCache", useCache}}));
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    if (!window)
        return 1;
    auto *view = root->property("view").value<QObject *>();
    int frames = 0;
    // With the window as context, the counter is raised in the window's own thread even if frames
    // are swapped in a render thread, so a plain int is enough.
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&frames] { ++frames; });
    // Runs the event loop until done; objects released meanwhile (delegates that left the view) are
    // deleted as an event loop would delete them.
    auto waitUntil = [](const std::function<bool()> &done) {
        while (!done()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            // processEvents() called outside exec() does not carry out deleteLater(). Without this
            // line the delegates that left the view would pile up and count as resident memory.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    };
    // Waiting for a first frame puts the start-up cost of the engine and the window into the
    // baseline, not into the cost of the pictures.
    waitUntil([&] { return frames > 0; });

    ClientResult result;
    result.baselineKiB = residentKiB();
    qint64 sampledPeak = result.baselineKiB;

    // Each page is as large as the window and cacheBuffer is 0, so the jump leaves the list no
    // reason to keep pages other than page i.
    auto show = [&](int i) {
        QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, i), Q_ARG(int, 1 /* Beginning */));
        bool ready = false;
        bool failed = false;
        // The wait has no time limit, so a failed picture must end it as well as a ready one.
        // While page i has no delegate yet, both QML functions return false and the wait goes on.
        waitUntil([&] {
            QVariant r;
            // Functions written in QML take and return QVariant when called from C++, hence the
            // QVariant around i and the result.
            QMetaObject::invokeMethod(root.get(), "pictureReady", Q_RETURN_ARG(QVariant, r), Q_ARG(QVariant, i));
            ready = r.toBool();
            QMetaObject::invokeMethod(root.get(), "pictureFailed", Q_RETURN_ARG(QVariant, r), Q_ARG(QVariant, i));
            failed = r.toBool();
            return ready || failed;
        });
        if (failed)
            ++result.failures;
        // The picture counts as shown once a frame with it has been drawn.
        const int before = frames;
        window->update();
        waitUntil([&] { return frames > before; });
        sampledPeak = std::max(sampledPeak, residentKiB());
    };

    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kPictures; ++i)
        show(i);
    result.forwardMs = timer.nsecsElapsed() / 1e6;
    timer.restart();
    // The way back begins with picture 199, which is still in view, so its first step only costs a
    // frame.
    for (int i = kPictures - 1; i >= 0; --i)
        show(i);
    result.backwardMs = timer.nsecsElapsed() / 1e6;

    result.endKiB = residentKiB();
    // The kernel's mark catches rises between two samples. As sampledPeak starts at the baseline,
    // the peak of a run is never below its baseline.
    result.peakKiB = std::max(sampledPeak, peakResidentKiB());
    if (useCache) {
        result.cacheEntries = ImageCache::getInstance()->cache()->count();
        result.cacheBytes = ImageCache::getInstance()->cache()->totalBytes();
    }
    std::printf("RESULT %.1f %.1f %lld %lld %lld %d %d %lld\n", result.forwardMs, result.backwardMs, result.baselineKiB,
                result.peakKiB, result.endKiB, result.failures, result.cacheEntries, result.cacheBytes);
    std::fflush(stdout);
    return 0;
}

// Runs this same program again and blocks, without a time limit, until it ends. Errors of the
// child go straight to the terminal; other output lines are skipped. The result is empty when no
// RESULT line came, so callers check the number of fields.
QStringList runChild(const QStringList &arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    child.waitForFinished(-1);
    const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("RESULT "))
            return QString::fromLatin1(line.mid(7)).split(' ');
    }
    return {};
}

// Takes a copy, so sorting leaves the caller's list alone. With an even count it gives the upper
// of the two middle values: 10, 20, 30, 40 gives 30.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

// One server child serves all the runs, and the clients run one after another, so they do not
// compete with each other. On an early return the QProcess destructor kills the server.
int orchestrate(int repeat)
{
    QProcess server;
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--serve")});
    // The long limit leaves time for the server to make and compress its noise pictures before it
    // reports.
    if (!server.waitForReadyRead(120000))
        return 1;
    const QStringList ports = QString::fromLatin1(server.readLine()).trimmed().split(' ');
    if (ports.size() != 4 || ports[0] != QLatin1String("PORTS"))
        return 1;
    const QString flatBase = QStringLiteral("http://127.0.0.1:%1/app_vd/").arg(ports[1]);
    const QString noiseBase = QStringLiteral("http://127.0.0.1:%1/app_vd/").arg(ports[2]);

    QTextStream out(stdout);
    out << "200 distinct 480x800 pictures, one at a time in a full-screen list; median of " << repeat
        << " runs (peak: the highest)\n";
    out << "cache limits: " << ContentCache::kDefaultMaxEntries << " entries, "
        << ContentCache::kDefaultMaxBytes / (1024 * 1024) << " MiB; a noise picture is " << ports[3].toLongLong() / 1024
        << " KiB\n\n";
    // Negative widths align to the left. The rows below use the same widths, so both have to
    // change together.
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9\n")
               .arg("pictures", -8)
               .arg("loader", -16)
               .arg("0..199 ms", 10)
               .arg("199..0 ms", 10)
               .arg("base MiB", 9)
               .arg("peak MiB", 9)
               .arg("peak-base", 10)
               .arg("end MiB", 8)
               .arg("cache", 16);
    for (const auto &[kind, base] :
         {std::pair{QStringLiteral("flat"), flatBase}, {QStringLiteral("noise"), noiseBase}}) {
        for (const bool useCache : {false, true}) {
            QList<double> forward, backward;
            // Memory figures keep the highest value of each column, failures add up, and the cache
            // figures are those of the last run. The columns may therefore mix runs: with base 100
            // and peak 180, then base 110 and peak 170, peak-base shows 180 - 110 = 70, a
            // difference neither run had.
            qint64 baseline = 0, peak = 0, end = 0, entries = 0, bytes = 0, failures = 0;
            for (int run = 0; run < repeat; ++run) {
                const QStringList r = runChild(
                    {QStringLiteral("--client"), useCache ? QStringLiteral("cache") : QStringLiteral("image"), base});
                if (r.size() != 8)
                    return 1;
                forward << r[0].toDouble();
                backward << r[1].toDouble();
                baseline = std::max(baseline, r[2].toLongLong());
                peak = std::max(peak, r[3].toLongLong());
                end = std::max(end, r[4].toLongLong());
                failures += r[5].toInt();
                entries = r[6].toLongLong();
                bytes = r[7].toLongLong();
            }
            const QString cache = useCache
                                      ? QStringLiteral("%1 / %2 MiB").arg(entries).arg(bytes / 1048576.0, 0, 'f', 1)
                                      : QStringLiteral("-");
            // Each arg() fills the lowest marker still left, so the order of the calls is the
            // order of the columns.
            out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9%10\n")
                       .arg(kind, -8)
                       .arg(useCache ? QStringLiteral("ImageOrvani_01") : QStringLiteral("QML Image"), -16)
                       .arg(median(forward), 10, 'f', 0)
                       .arg(median(backward), 10, 'f', 0)
                       .arg(baseline / 1024.0, 9, 'f', 1)
                       .arg(peak / 1024.0, 9, 'f', 1)
                       .arg((peak - baseline) / 1024.0, 10, 'f', 1)
                       .arg(end / 1024.0, 8, 'f', 1)
                       .arg(cache, 16)
                       .arg(failures ? QStringLiteral("  (%1 failed)").arg(failures) : QString());
            out.flush();
        }
    }
    // The server sits in its event loop and does not end by itself.
    server.kill();
    server.waitForFinished();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Has to come before the QGuiApplication, which picks its platform plugin when constructed.
    // The children inherit the variable.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--serve"))
        return serve();
    if (args.value(1) == QLatin1String("--client"))
        return client(args.value(2) == QLatin1String("cache"), args.value(3));
    // Index 0 is the program, so only a position above 0 counts. Without the option there are 3
    // runs; a missing or unreadable number converts to 0 and is raised to 1.
    const int repeatAt = args.indexOf(QStringLiteral("--repeat"));
    return orchestrate(repeatAt > 0 ? qMax(1, args.value(repeatAt + 1).toInt()) : 3);
}
