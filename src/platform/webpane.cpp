/*
 * Chooses which kind of pane is made, judges where a page's navigation may go, and implements the
 * recording pane. webLinkVerdict() builds on isSameOrigin() and only returns a verdict; acting on
 * it is left to the caller.
 */
#include "platform/webpane.h"

#include <QPointer>

namespace {
WebPane::Factory s_factory;
int s_recordingAlive = 0;
// Turns null when that pane is destroyed; it does not fall back to an older pane still alive.
QPointer<RecordingWebPane> s_lastRecording;

bool isWebScheme(const QUrl &url)
{
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}
} // namespace

std::unique_ptr<WebPane> WebPane::create()
{
    if (s_factory)
        return s_factory();
    return std::make_unique<RecordingWebPane>();
}

void WebPane::loadHtml(const QString &html)
{
    // Base64 keeps characters such as # and % in the text from being read as parts of the address:
    // "<p>" travels as "PHA+".
    load(QUrl(QStringLiteral("data:text/html;charset=utf-8;base64,") + QString::fromLatin1(html.toUtf8().toBase64())));
}

void WebPane::setFactory(Factory factory)
{
    s_factory = std::move(factory);
}

bool isSameOrigin(const QUrl &a, const QUrl &b)
{
    // Checking the host and scheme of one side is enough, since the other must then match them. A
    // file: address is not even the same origin as itself.
    if (!a.isValid() || !b.isValid() || a.host().isEmpty() || !isWebScheme(a))
        return false;
    // One default serves both sides because the schemes must be equal: https without a port
    // matches https with 443.
    const int defaultPort = a.scheme() == QLatin1String("https") ? 443 : 80;
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           a.port(defaultPort) == b.port(defaultPort);
}

WebLinkVerdict webLinkVerdict(const WebPane::Navigation &navigation, const QUrl &origin)
{
    const QUrl &url = navigation.url;
    // A new window asked for by a frame skips this branch. byApp is not looked at, so a data: page
    // from loadHtml() would get Drop here.
    if (!navigation.mainFrame && !navigation.newWindow) {
        if ((isWebScheme(url) && !url.host().isEmpty()) || url.scheme() == QLatin1String("about"))
            return WebLinkVerdict::Load;
        return WebLinkVerdict::Drop;
    }
    if (isSameOrigin(url, origin))
        return WebLinkVerdict::Load;
    if (isWebScheme(url) && !url.host().isEmpty())
        return WebLinkVerdict::Browser;
    return WebLinkVerdict::Drop;
}

RecordingWebPane::RecordingWebPane(QObject *parent) : WebPane(parent)
{
    ++s_recordingAlive;
    s_lastRecording = this;
}

RecordingWebPane::~RecordingWebPane()
{
    --s_recordingAlive;
}

int RecordingWebPane::alive()
{
    return s_recordingAlive;
}

RecordingWebPane *RecordingWebPane::last()
{
    return s_lastRecording.data();
}

void RecordingWebPane::setViewPort(const QRect &rect)
{
    m_viewPort = rect;
    viewPorts.append(rect);
}

std::optional<QRect> RecordingWebPane::viewPort() const
{
    if (!viewPortReadable)
        return std::nullopt;
    return m_viewPort;
}

QImage RecordingWebPane::grab()
{
    ++grabs;
    return picture;
}

void RecordingWebPane::finishLoad(bool ok)
{
    // Texts given to loadHtml() are recorded apart, so they do not count as the last load; with no
    // load() yet the address is empty.
    const QUrl url = loads.isEmpty() ? QUrl() : loads.last();
    if (ok)
        emit loadFinished(url);
    else
        emit loadFailed(url);
}
