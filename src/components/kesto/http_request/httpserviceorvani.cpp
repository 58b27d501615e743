#include "components/kesto/http_request/httpserviceorvani.h"

#include "events/appevents.h"
#include "utils/joomlautils.h"

#include <QCoreApplication>
#include <QSet>
#include <utility>

static RequestServiceHost *s_host = nullptr;
// The services that stand failed and keep themselves alive for the host's try-again.
static QSet<HTTPServiceOrvani *> s_standingFailed;
// The services that keep themselves alive for their requests under way.
static QSet<HTTPServiceOrvani *> s_keptUnderWay;

void HTTPServiceOrvani::setHost(RequestServiceHost *host)
{
    if (host == s_host)
        return;
    // The try-again that failed services wait for can only come from the host they told: once it
    // goes (the app ends, a test ends), their retry protocol is over. They stop keeping themselves
    // alive, live as long as their owners hold them, and a later failure starts the protocol
    // afresh with the next host.
    QList<QSharedPointer<HTTPServiceOrvani>> released;
    for (HTTPServiceOrvani *service : std::exchange(s_standingFailed, {})) {
        if (s_host && service->m_listeningForRetry)
            s_host->appEvents().removeEventListeners(AppEvents::kInternetTentarNovamente, service);
        service->m_listeningForRetry = false;
        service->m_failed = false;
        released << std::move(service->m_keepAliveWhileFailed);
    }
    // The requests still under way end with the host too (the app ends, a test ends): no loop may
    // come back to bring their answers, and they would keep their services for ever, or leave
    // them to go at program exit, after the network has gone. Their services then live as long
    // as their owners hold them.
    if (s_host) {
        for (HTTPServiceOrvani *service : std::exchange(s_keptUnderWay, {})) {
            released << service->sharedFromThis();
            service->abortRequests();
        }
    }
    s_host = host;
    // The released references go on return; the deleter waits for the event loop.
}

RequestServiceHost *HTTPServiceOrvani::host()
{
    return s_host;
}

QSharedPointer<HTTPServiceOrvani> HTTPServiceOrvani::create(QString rootUrl, QString destination)
{
    // The last reference lets the service go once the event loop is back, so that the handling in
    // progress finishes first; while the application ends no loop comes back, and it goes at once.
    return QSharedPointer<HTTPServiceOrvani>(new HTTPServiceOrvani(std::move(rootUrl), std::move(destination)),
                                             [](HTTPServiceOrvani *service) {
                                                 if (QCoreApplication::closingDown())
                                                     delete service;
                                                 else
                                                     service->deleteLater();
                                             });
}

HTTPServiceOrvani::HTTPServiceOrvani(QString rootUrl, QString destination)
    : HttpGetService(std::move(rootUrl), std::move(destination))
{
}

HTTPServiceOrvani::~HTTPServiceOrvani()
{
    s_standingFailed.remove(this);
    s_keptUnderWay.remove(this);
    if (s_host && m_listeningForRetry)
        s_host->appEvents().removeEventListeners(AppEvents::kInternetTentarNovamente, this);
}

RequestUrl HTTPServiceOrvani::outgoing(const RequestUrl &url)
{
    // Works on a copy, so url() stays as it was and a repeated send does not pile up suffixes. The
    // suffix is added last, which keeps the replacements away from its text.
    RequestUrl out = url;
    out.replaceFirst(QChar(0x27), QChar(0xB4));
    out.replaceFirst(QChar(0x22), QChar(0x201D));
    out.replaceFirst(QLatin1Char('>'), QChar(0x203A));
    out.replaceFirst(QLatin1Char('<'), QChar(0x2039));
    out.add(JoomlaUtils::getLogStuffPairs());
    return out;
}

quint64 HTTPServiceOrvani::send(const std::optional<QVariantMap> &parameters)
{
    if (JoomlaUtils::joomlaUrlBase().isEmpty() || url().isEmpty())
        return 0;
    m_lastSent = outgoing(url());
    m_lastSendParameters = parameters.value_or(m_defaultParameters);
    attachOwnHandlers();
    const quint64 token = sendRequest(m_lastSent);
    ++m_underWay;
    if (!m_keepAliveWhileUnderWay) {
        m_keepAliveWhileUnderWay = sharedFromThis();
        s_keptUnderWay.insert(this);
    }
    return token;
}

void HTTPServiceOrvani::giveUp()
{
    abortRequests();
    if (s_host && m_listeningForRetry)
        s_host->appEvents().removeEventListeners(AppEvents::kInternetTentarNovamente, this);
    m_listeningForRetry = false;
    m_failed = false;
    s_standingFailed.remove(this);
    // The deleter waits for the event loop, so this call ends safely even if this was the last
    // reference.
    m_keepAliveWhileFailed.reset();
}

void HTTPServiceOrvani::abortRequests()
{
    HttpGetService::abortRequests();
    m_underWay = 0;
    s_keptUnderWay.remove(this);
    m_keepAliveWhileUnderWay.reset(); // the deleter waits for the event loop, as after an answer
}

void HTTPServiceOrvani::answered()
{
    // Every answer and every fault ends one request; the last one lets the service go (the
    // deleter waits for the event loop, so the handling in progress finishes first).
    if (m_underWay > 0 && --m_underWay == 0) {
        s_keptUnderWay.remove(this);
        m_keepAliveWhileUnderWay.reset();
    }
}

void HTTPServiceOrvani::attachOwnHandlers()
{
    // Removed and added again, so that they run after every handler added before this send.
    events().removeEventListener(m_ownResult);
    events().removeEventListener(m_ownFault);
    m_ownResult = events().addEventListener(QString::fromLatin1(kResult), this, [this](AppEvent &e) {
        ownResult(e.data());
        answered();
    });
    m_ownFault = events().addEventListener(QString::fromLatin1(kFault), this, [this](AppEvent &) {
        failure();
        answered();
    });
}

void HTTPServiceOrvani::deliver(const QString &type, const QVariant &data)
{
    // A caller's handler may drop its last reference to this service.
    const QSharedPointer<HTTPServiceOrvani> guard = sharedFromThis();
    HttpGetService::deliver(type, data);
}

bool HTTPServiceOrvani::isFailedAnswer(const QVariant &answer)
{
    QVariant first = answer;
    if (answer.typeId() == QMetaType::QVariantList) {
        const QVariantList list = answer.toList();
        if (list.isEmpty())
            return false;
        first = list.first();
    }
    return first.typeId() == QMetaType::QString && first.toString().contains(QLatin1String("error"));
}

void HTTPServiceOrvani::ownResult(const QVariant &answer)
{
    if (s_host)
        s_host->setPopupWaiting(false);
    if (isFailedAnswer(answer)) {
        failure();
        return;
    }
    if (m_failed) {
        if (s_host) {
            s_host->appEvents().dispatchEvent(AppEvents::kInternetFuncionou);
            s_host->appEvents().removeEventListeners(AppEvents::kInternetTentarNovamente, this);
        }
        m_failed = false;
        m_listeningForRetry = false;
        s_standingFailed.remove(this);
        // The deleter waits for the event loop, as after an answer. (Never hand the last reference
        // to a posted call: one still pending when the application ends is destroyed under the
        // event queue's lock, and the deleter's post then waits for that lock for ever.)
        m_keepAliveWhileFailed.reset();
    }
    if (JoomlaUtils::isCheckVersao()) {
        m_checkQueue.clear();
        JoomlaUtils::setIsCheckVersao(false);
    }
}

void HTTPServiceOrvani::failure()
{
    if (JoomlaUtils::isCheckVersao())
        m_checkQueue.append(m_lastSendParameters);
    if (s_host) {
        s_host->setPopupWaiting(false);
        if (!m_listeningForRetry) {
            m_listeningForRetry = true;
            s_host->appEvents().addEventListener(AppEvents::kInternetTentarNovamente, this,
                                                 [this](AppEvent &) { send(m_lastSendParameters); });
        }
        s_host->appEvents().dispatchEvent(AppEvents::kExibirPopupRetry);
        if (!m_failed)
            s_host->openRetryDialog(JoomlaUtils::isCheckVersao() ? RequestServiceHost::RetryDialog::NoCancel
                                                                 : RequestServiceHost::RetryDialog::Cancellable);
    }
    // Without a host no try-again can come (a fault that arrives once the app has gone, say): the
    // service stands failed only while it has told a host, and otherwise keeps nothing alive.
    if (!s_host)
        return;
    if (!m_failed) {
        m_keepAliveWhileFailed = sharedFromThis();
        s_standingFailed.insert(this);
    }
    m_failed = true;
}
