#include "videoplayerpages.h"
#include "contentserver.h"

#include "serverlogging.h"

#include <QBuffer>
#include <QColor>
#include <QCryptographicHash>
#include <QEventLoop>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

Q_LOGGING_CATEGORY(lcContentServer, "quelvo.contentserver")

namespace {

constexpr int slowChunks = 10;
constexpr int slowChunkIntervalMs = 150; // ten chunks over about 1.5 s
constexpr qint64 maxDiscardBytes = 1024 * 1024;
constexpr int pictureTrickleIntervalMs = 200;
constexpr qint64 endlessQueuedBytes = 256 * 1024; // written ahead of what the socket has sent

// Matches the whole path, not a part of it. "/app_vd//index.php/pt/" passes thanks to the repeated
// slash and the optional language segment; "/app_vd/index.php/english" fails because that segment
// takes at most five characters.
const QRegularExpression &indexPath()
{
    static const QRegularExpression re(
        QRegularExpression::anchoredPattern(QStringLiteral("/app_vd/+index\\.php(/[A-Za-z_]{2,5}/?)?")));
    return re;
}

// The captured name is still percent-encoded, and handle decodes it only after the match. An
// encoded slash therefore stays inside the name instead of splitting the path.
const QRegularExpression &picturePath()
{
    static const QRegularExpression re(
        QRegularExpression::anchoredPattern(QStringLiteral("/app_vd/img/([^/]+)\\.png")));
    return re;
}

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

// length < 0: none is announced, the body ends when the connection closes.
void writeHead(QTcpSocket *socket, int status, const QByteArray &contentType, qint64 length,
               const QByteArray &extraHeaders = QByteArray())
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    head += "Content-Type: " + contentType + "\r\n";
    if (length >= 0)
        head += "Content-Length: " + QByteArray::number(length) + "\r\n";
    head += extraHeaders;
    head += "Connection: close\r\n\r\n";
    socket->write(head);
}

void send(QTcpSocket *socket, const ContentAnswer &answer)
{
    writeHead(socket, answer.status, answer.contentType, answer.body.size());
    socket->write(answer.body);
    socket->disconnectFromHost(); // after the pending bytes are written
}

void sendSlowly(QTcpSocket *socket, const ContentAnswer &answer)
{
    writeHead(socket, answer.status, answer.contentType, answer.body.size());
    // Rounding up keeps the number of chunks at ten or fewer: 1005 bytes give chunks of 101, nine
    // full ones and a last one of 96.
    const qsizetype chunk = (answer.body.size() + slowChunks - 1) / slowChunks;
    // As a child of the socket, the timer is deleted with it, so a client that leaves early also
    // ends the sending.
    auto *timer = new QTimer(socket);
    timer->setInterval(slowChunkIntervalMs);
    // The offset has to survive from one tick to the next, and the lambda cannot change its own
    // by-value captures, so it lives behind a shared pointer.
    auto sent = std::make_shared<qsizetype>(0);
    QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, answer, chunk, sent] {
        socket->write(answer.body.mid(*sent, chunk));
        *sent += chunk;
        if (*sent >= answer.body.size()) {
            timer->stop();
            socket->disconnectFromHost();
        }
    });
    timer->start();
}

// One byte of the body every interval, then a space every interval, until the client hangs up.
void sendTrickling(QTcpSocket *socket, const ContentAnswer &answer, int intervalMs)
{
    writeHead(socket, answer.status, answer.contentType, -1);
    auto *timer = new QTimer(socket);
    timer->setInterval(qMax(1, intervalMs));
    auto sent = std::make_shared<qsizetype>(0);
    QObject::connect(timer, &QTimer::timeout, socket, [socket, body = answer.body, sent] {
        socket->write(*sent < body.size() ? body.mid(*sent, 1) : QByteArray(" "));
        ++*sent;
    });
    timer->start();
}

// Absent, zero and non-numeric text all read as 0 and give the default of 320. Other values are
// clamped: -5 becomes 1 and 9000 becomes 4096.
int pictureSide(const QString &text)
{
    const int side = text.toInt();
    if (side == 0)
        return ContentServer::defaultPictureSize;
    return qBound(1, side, int(ContentServer::maxPictureSize));
}

QByteArray picturePng(const QString &name, int width, int height)
{
    const QByteArray digest = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Md5);
    // The first two digest bytes choose the hue, so a name gets the same colour on every run:
    // bytes 2 and 0 make 512, and 512 % 360 is 152. The casts matter because a plain char may be
    // signed and would give negative values from 128 up.
    const int hue = ((quint8(digest.at(0)) << 8) | quint8(digest.at(1))) % 360;
    const QColor colour = QColor::fromHsv(hue, 150, 215);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    // Text needs the font database, which only a GUI application has.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        // The painter lives only in this block, so it has finished with the image before save
        // reads it.
        QPainter painter(&image);
        QFont font = painter.font();
        // The text is a tenth of the shorter side but at least 6 pixels: 20 for a 320x200 picture,
        // 6 for a 40x40 one.
        font.setPixelSize(qMax(6, qMin(width, height) / 10));
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(image.rect(), Qt::AlignCenter | Qt::TextWordWrap,
                         QStringLiteral("%1 %2x%3").arg(name).arg(width).arg(height));
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// Where one connection is in reading its request.
struct ConnectionState
{
    // ReadingHead lasts until the blank line arrives or the limit is passed, Discarding follows a
    // 431 whose head is still coming in, and in Done further bytes are read and ignored.
    enum Phase { ReadingHead, Discarding, Done };
    Phase phase = ReadingHead;
    QByteArray buffer;
    qint64 discarded = 0;
};

// Returns the offset of the blank line that ends the head, or -1 when it has not arrived;
// terminatorLength means something only in the first case. Bare line feeds are accepted too, and
// the earlier terminator wins: "a\n\nb\r\n\r\n" gives 1 with length 2.
qsizetype headEnd(const QByteArray &data, qsizetype *terminatorLength)
{
    const qsizetype crlf = data.indexOf("\r\n\r\n");
    const qsizetype lf = data.indexOf("\n\n");
    if (crlf >= 0 && (lf < 0 || crlf <= lf)) {
        *terminatorLength = 4;
        return crlf;
    }
    *terminatorLength = 2;
    return lf;
}

} // namespace

bool Behaviour::fromText(const QString &text, Behaviour *behaviour)
{
    const QString name = text.section(QLatin1Char(':'), 0, 0);
    const QString argument = text.section(QLatin1Char(':'), 1);
    bool ok = true;
    const auto number = [&] { return argument.toLongLong(&ok); };
    if (name == QLatin1String("normal") && argument.isEmpty())
        *behaviour = normal();
    else if (name == QLatin1String("empty") && argument.isEmpty())
        *behaviour = empty();
    else if (name == QLatin1String("error") && argument.isEmpty())
        *behaviour = bareText();
    else if (name == QLatin1String("http500") && argument.isEmpty())
        *behaviour = http500();
    else if (name == QLatin1String("drop") && argument.isEmpty())
        *behaviour = drop();
    else if (name == QLatin1String("malformed") && argument.isEmpty())
        *behaviour = malformed();
    else if (name == QLatin1String("trickle"))
        *behaviour = trickle(int(qBound(qint64(1), number(), qint64(3600000))));
    else if (name == QLatin1String("endless"))
        *behaviour = endless(argument.isEmpty() ? -1 : number());
    else if (name == QLatin1String("redirect") && !argument.isEmpty())
        *behaviour = redirect(argument.toUtf8());
    else if (name == QLatin1String("delay"))
        *behaviour = delayed(int(qBound(qint64(0), number(), qint64(3600000))));
    else
        ok = false;
    return ok;
}

ContentServer::ContentServer(QObject *parent) : QObject(parent), m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &ContentServer::onNewConnection);
    setHandler(QStringLiteral("checarDispositivo"),
               [this](const ContentRequest &request) { return m_deviceCheck.answer(request); });
    setHandler(QStringLiteral("termos"), termsAnswer);
    setHandler(QStringLiteral("registerpush"), [](const ContentRequest &) {
        return answer::record(Fields{{QStringLiteral("success"), QStringLiteral("1")}});
    });
    setHandler(QStringLiteral("userLogin"),
               [this](const ContentRequest &request) { return m_accounts.userLogin(request); });
    setHandler(QStringLiteral("loginFace"),
               [this](const ContentRequest &request) { return m_accounts.loginFace(request); });
    setHandler(QStringLiteral("userCadastro"),
               [this](const ContentRequest &request) { return m_accounts.userCadastro(request); });
    setHandler(QStringLiteral("userEditarCadastro"),
               [this](const ContentRequest &request) { return m_accounts.userEditarCadastro(request); });
    setHandler(QStringLiteral("userRecuperarSenha"),
               [this](const ContentRequest &request) { return m_accounts.userRecuperarSenha(request); });
    m_interactions.install(*this);
    m_mediaLog.install(*this);
    m_postPage.install(*this);
    m_feeds.install(*this);
    m_ads.install(*this);
    videoplayerpages::install(*this);
    m_home.install(*this);
}

ContentServer::~ContentServer()
{
    // The sockets are the listener's children: let them go while this object is still whole.
    delete m_server;
}

bool ContentServer::listen(quint16 port)
{
    return m_server->listen(QHostAddress::LocalHost, port);
}

bool ContentServer::isListening() const
{
    return m_server->isListening();
}

quint16 ContentServer::port() const
{
    return m_server->serverPort();
}

QString ContentServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1/app_vd/").arg(port());
}

QString ContentServer::errorString() const
{
    return m_server->errorString();
}

// Removing a handler also makes the action unknown to handle, which then reports a frame problem:
// a 404 in strict mode, an empty 200 otherwise.
void ContentServer::setHandler(const QString &action, Handler handler)
{
    if (handler)
        m_handlers.insert(action, std::move(handler));
    else
        m_handlers.remove(action);
}

bool ContentServer::hasHandler(const QString &action) const
{
    return m_handlers.contains(action);
}

void ContentServer::addPathHandler(const QString &pattern, PathHandler handler)
{
    m_pathHandlers.append({QRegularExpression(QRegularExpression::anchoredPattern(pattern)), std::move(handler)});
}

void ContentServer::script(const QString &action, const Behaviour &behaviour)
{
    m_scripts.insert(action, behaviour);
}

void ContentServer::enqueue(const QString &action, const Behaviour &behaviour)
{
    m_queues[action].append(behaviour);
}

void ContentServer::resetScripts()
{
    m_scripts.clear();
    m_queues.clear();
}

int ContentServer::release(const QString &action, int count)
{
    QList<Pending> &held = m_held[action];
    const qsizetype n = count < 0 ? held.size() : qMin<qsizetype>(count, held.size());
    // The calls leave the list before the first one proceeds, so a handler that calls back into
    // the server does not find them still held. Asking for 5 when 3 are held releases 3.
    const QList<Pending> released = held.mid(0, n);
    held.remove(0, n);
    for (const Pending &pending : released)
        proceed(pending);
    return int(n);
}

// Calls whose client has already disconnected are still counted, since only release takes entries
// out.
int ContentServer::heldCount(const QString &action) const
{
    return int(m_held.value(action).size());
}

QList<ContentRequest> ContentServer::requests(const QString &action) const
{
    QList<ContentRequest> found;
    for (const ContentRequest &request : m_log) {
        if (request.action == action)
            found << request;
    }
    return found;
}

int ContentServer::requestCount(const QString &action) const
{
    int count = 0;
    for (const ContentRequest &request : m_log)
        count += request.action == action ? 1 : 0;
    return count;
}

void ContentServer::clearLog()
{
    m_log.clear();
    m_hits.clear();
}

// Counts the whole log, so requests that arrived before the call can satisfy it at once; use
// clearLog first to wait for new ones. A true result means the request was logged, not that its
// answer has been sent.
bool ContentServer::waitForRequest(const QString &action, int timeoutMs, int count)
{
    if (requestCount(action) >= count)
        return true;
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Using the loop as context ends this connection when the function returns, so the lambda
    // cannot run later with dangling references.
    connect(this, &ContentServer::requestReceived, &loop, [&] {
        if (requestCount(action) >= count)
            loop.quit();
    });
    timeout.start(timeoutMs);
    loop.exec();
    return requestCount(action) >= count;
}

// The second valor element is never closed before its parent ends, which an XML parser must
// reject.
QByteArray ContentServer::malformedBody()
{
    return "<xml><success><valor>1</valor></success><noticias><noticia><id><valor>12</id></noticia></xml>";
}

void ContentServer::onNewConnection()
{
    // One signal may stand for several waiting connections, so the queue is emptied each time.
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        // The readyRead lambda holds the only lasting reference to the state, so it lives as long
        // as the connection's signal does.
        auto state = std::make_shared<ConnectionState>();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, state] {
            const QByteArray data = socket->readAll();
            if (state->phase == ConnectionState::Done)
                return;
            if (state->phase == ConnectionState::Discarding) {
                // Read the rest of an oversized request, so that closing does not reset the answer away.
                state->buffer = state->buffer.right(3) + data;
                state->discarded += data.size();
                qsizetype terminator = 0;
                if (headEnd(state->buffer, &terminator) >= 0 || state->discarded > maxDiscardBytes) {
                    state->phase = ConnectionState::Done;
                    socket->disconnectFromHost();
                }
                return;
            }
            state->buffer += data;
            qsizetype terminator = 0;
            const qsizetype end = headEnd(state->buffer, &terminator);
            // The limit includes the terminator: with 65536 bytes allowed, a head ending at 65532
            // plus four bytes just fits.
            if (end >= 0 && end + terminator <= maxRequestBytes) {
                // The phase changes before handle runs, because a slot or handler may spin the
                // event loop and bring in more data for this socket; that must not start a second
                // request.
                state->phase = ConnectionState::Done;
                handle(socket, state->buffer.left(end));
                state->buffer.clear();
            } else if (state->buffer.size() > maxRequestBytes) {
                // If the blank line is already here, nothing more of the head is due and the
                // socket can close at once. Otherwise the rest is read first. Either way the
                // request is neither logged nor signalled.
                state->phase = end >= 0 ? ConnectionState::Done : ConnectionState::Discarding;
                writeHead(socket, 431, "text/plain; charset=utf-8", 0);
                if (state->phase == ConnectionState::Done)
                    socket->disconnectFromHost();
            }
        });
    }
}

// Reads only the request line and ignores the headers. The line must split into exactly three
// parts at single spaces, so a doubled space makes it unreadable and leaves every field but
// frameProblem empty. The first '?' divides the target: "/a?b?c" gives path "/a" and query "b?c".
ContentRequest ContentServer::parse(const QByteArray &head) const
{
    ContentRequest request;
    const qsizetype lineEnd = head.indexOf('\n');
    const QByteArray line = (lineEnd < 0 ? head : head.left(lineEnd)).trimmed();
    const QList<QByteArray> parts = line.split(' ');
    if (parts.size() != 3 || !parts.at(2).startsWith("HTTP/")) {
        request.frameProblem = QStringLiteral("unreadable request line");
        return request;
    }
    request.method = QString::fromLatin1(parts.at(0));
    const QByteArray &target = parts.at(1);
    const qsizetype question = target.indexOf('?');
    request.path = QString::fromUtf8(question < 0 ? target : target.left(question));
    if (question >= 0) {
        const QByteArray query = target.mid(question + 1);
        request.rawQuery = QString::fromUtf8(query);
        request.pairs = contentquery::decode(query);
    }
    return request;
}

void ContentServer::handle(QTcpSocket *socket, const QByteArray &head)
{
    ContentRequest request = parse(head);
    if (!request.frameProblem.isEmpty()) {
        m_log.append(request);
        emit requestReceived(request);
        send(socket, {400, "text/plain; charset=utf-8", QByteArray()});
        return;
    }
    ++m_hits[request.path];

    const QRegularExpressionMatch picture = picturePath().match(request.path);
    if (picture.hasMatch()) {
        if (request.method != QLatin1String("GET"))
            request.frameProblem = QStringLiteral("method %1 is not GET").arg(request.method);
        m_log.append(request);
        emit requestReceived(request);
        if (m_strict && !request.frameProblem.isEmpty())
            send(socket, ContentAnswer::status404());
        else
            servePicture(socket, request,
                         QString::fromUtf8(QByteArray::fromPercentEncoding(picture.captured(1).toUtf8())));
        return;
    }

    for (const auto &[pattern, handler] : m_pathHandlers) {
        const QRegularExpressionMatch match = pattern.match(request.path);
        if (!match.hasMatch())
            continue;
        if (request.method != QLatin1String("GET"))
            request.frameProblem = QStringLiteral("method %1 is not GET").arg(request.method);
        m_log.append(request);
        emit requestReceived(request);
        QStringList captures;
        for (int i = 1; i <= pattern.captureCount(); ++i)
            captures << QString::fromUtf8(QByteArray::fromPercentEncoding(match.captured(i).toUtf8()));
        send(socket,
             m_strict && !request.frameProblem.isEmpty() ? ContentAnswer::status404() : handler(request, captures));
        return;
    }

    if (!indexPath().match(request.path).hasMatch()) {
        request.frameProblem = QStringLiteral("unknown path");
        m_log.append(request);
        emit requestReceived(request);
        send(socket, ContentAnswer::status404());
        return;
    }

    request.action = request.value(QStringLiteral("action"));
    QStringList problems;
    if (request.method != QLatin1String("GET"))
        problems << QStringLiteral("method %1 is not GET").arg(request.method);
    static const QList<QPair<QString, QString>> frame = {{QStringLiteral("option"), QStringLiteral("com_xml_request")},
                                                         {QStringLiteral("view"), QStringLiteral("requesttables")},
                                                         {QStringLiteral("tmpl"), QStringLiteral("raw")}};
    for (const auto &[key, expected] : frame) {
        if (!request.hasKey(key))
            problems << QStringLiteral("'%1' is missing").arg(key);
        else if (request.value(key) != expected)
            problems << QStringLiteral("'%1' is '%2', not '%3'").arg(key, request.value(key), expected);
    }
    if (request.action.isEmpty())
        problems << QStringLiteral("no action");
    else if (!m_handlers.contains(request.action))
        problems << QStringLiteral("unknown action '%1'").arg(request.action);
    request.frameProblem = problems.join(QStringLiteral("; "));
    if (m_suffixCheck)
        request.suffixProblem = contentquery::checkCommonSuffix(request.pairs);

    m_log.append(request);
    emit requestReceived(request);
    serveAction(socket, request);
}

void ContentServer::serveAction(QTcpSocket *socket, const ContentRequest &request)
{
    // Checked before nextBehaviour, so a rejected request does not use up a queued behaviour.
    if (m_strict && !request.frameProblem.isEmpty()) {
        send(socket, ContentAnswer::status404());
        return;
    }
    // The behaviour is fixed on arrival: calling script() later does not alter a call that is
    // already held or delayed.
    const Pending pending{socket, request, nextBehaviour(request.action)};
    if (pending.behaviour.hold)
        m_held[request.action].append(pending);
    else
        proceed(pending);
}

// With one drop queued and a 500 scripted, the first call is dropped and later ones get the 500.
Behaviour ContentServer::nextBehaviour(const QString &action)
{
    auto queue = m_queues.find(action);
    if (queue != m_queues.end() && !queue->isEmpty())
        return queue->takeFirst();
    return m_scripts.value(action, Behaviour::normal());
}

void ContentServer::proceed(const Pending &pending)
{
    if (!pending.socket)
        return;
    // With the socket as context, the timer's callback is cancelled if the socket is deleted
    // during the delay.
    if (pending.behaviour.delayMs > 0)
        QTimer::singleShot(pending.behaviour.delayMs, pending.socket, [this, pending] { answer(pending); });
    else
        answer(pending);
}

void ContentServer::answer(const Pending &pending)
{
    QTcpSocket *socket = pending.socket;
    if (!socket)
        return;
    const Behaviour &behaviour = pending.behaviour;
    switch (behaviour.kind) {
    case Behaviour::Normal: {
        const Handler handler = m_handlers.value(pending.request.action);
        send(socket, handler ? handler(pending.request) : ContentAnswer::xml(QByteArray()));
        break;
    }
    case Behaviour::Empty:
        send(socket, ContentAnswer::xml(QByteArray()));
        break;
    case Behaviour::BareText:
        send(socket, ContentAnswer::xml(behaviour.body));
        break;
    case Behaviour::RawBody:
        send(socket, {200, behaviour.contentType, behaviour.body});
        break;
    case Behaviour::Http500:
        send(socket, {500, xmlContentType, QByteArray()});
        break;
    case Behaviour::Drop:
        socket->disconnectFromHost();
        break;
    case Behaviour::Malformed:
        send(socket, ContentAnswer::xml(malformedBody()));
        break;
    case Behaviour::Trickle: {
        const Handler handler = m_handlers.value(pending.request.action);
        sendTrickling(socket, handler ? handler(pending.request) : ContentAnswer::xml(QByteArray()),
                      behaviour.intervalMs);
        break;
    }
    case Behaviour::Endless:
        sendEndless(socket, xmlContentType, "<xml>", QByteArray("<a>x</a>").repeated(8192), behaviour.announcedLength);
        break;
    case Behaviour::Redirect:
        writeHead(socket, 302, "text/plain; charset=utf-8", 0, "Location: " + behaviour.body + "\r\n");
        socket->disconnectFromHost();
        break;
    }
}

void ContentServer::sendEndless(QTcpSocket *socket, const QByteArray &contentType, const QByteArray &opening,
                                const QByteArray &block, qint64 announcedLength)
{
    writeHead(socket, 200, contentType, announcedLength);
    socket->write(opening);
    auto written = std::make_shared<qint64>(opening.size());
    auto ended = std::make_shared<bool>(false);
    const auto end = [this, written, ended] {
        if (*ended)
            return;
        *ended = true;
        m_lastEndlessBytes = *written;
        emit endlessBodyEnded(*written);
    };
    const auto more = [socket, block, written, end] {
        while (socket->bytesToWrite() < endlessQueuedBytes && *written < Behaviour::endlessCap) {
            socket->write(block);
            *written += block.size();
        }
        if (*written >= Behaviour::endlessCap)
            end(); // the connection stays open, silent
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, more);
    connect(socket, &QTcpSocket::disconnected, this, end);
    more();
}

void ContentServer::servePicture(QTcpSocket *socket, const ContentRequest &request, const QString &name)
{
    if (name == QLatin1String("missing")) {
        send(socket, ContentAnswer::status404());
        return;
    }
    if (name == QLatin1String("notimage")) {
        send(socket, {200, "text/plain; charset=utf-8", "this is text, not a picture"});
        return;
    }
    if (name == QLatin1String("endless")) {
        sendEndless(socket, "image/png", "\x89PNG\r\n\x1a\n", QByteArray(64 * 1024, '\0'), -1);
        return;
    }
    const int width = pictureSide(request.value(QStringLiteral("image_width")));
    const int height = pictureSide(request.value(QStringLiteral("image_height")));
    const ContentAnswer png{200, "image/png", picturePng(name, width, height)};
    if (name == QLatin1String("slow"))
        sendSlowly(socket, png);
    else if (name == QLatin1String("trickle"))
        sendTrickling(socket, png, pictureTrickleIntervalMs);
    else
        send(socket, png);
}
