/*
 * Builds the like, comment and save requests for one element and turns their answers into events.
 * An action writes the address onto its own service and then asks the login gate, which decides
 * whether the request leaves now. When an answer arrives, the handler installed in the constructor
 * filters it, reads it and dispatches the matching event on m_events. The three identity values
 * are shared by the actions and are read when an action is called, so they must be set before it.
 */
#include "components/controls/controle_de_interacao.h"

#include "components/kesto/dialog/alertcadastrar.h"
#include "components/kesto/http_request/httpserviceorvani.h"
#include "events/acabei_de_comentar_event.h"
#include "events/acabei_de_curtir_event.h"
#include "events/acabei_de_salvar_event.h"
#include "platform/answerreaders.h"
#include "platform/scripttext.h"
#include "utils/joomlautils.h"

#include <QLocale>
#include <QRandomGenerator>
#include <type_traits>

InteractionAnswer readInteractionAnswer(const QVariant &answer)
{
    using namespace answerreaders;
    // The early return hands back the struct's defaults. Once resposta exists, those defaults no
    // longer apply: with only an id of 7 in it, id reads "7" and the other three read "undefined",
    // not "-1" or "semtipo".
    InteractionAnswer read;
    const QVariant resposta = first(child(gridData(answer), QStringLiteral("resposta")));
    if (!resposta.isValid())
        return read;
    auto text = [&resposta](const char *name) {
        const QVariant value = child(resposta, QString::fromLatin1(name));
        return value.isValid() ? textOf(value) : QStringLiteral("undefined");
    };
    read.id = text("id");
    read.tipo = text("tipo");
    read.idPai = text("idPai");
    read.tipoPai = text("tipo_pai");
    return read;
}

// A failed answer is handled by the request service's retry; only a good one is announced.
template <class Event> static void announce(const QVariant &answer, EventDispatcher &events)
{
    // The type is tested first so that only a real string counts as empty; structured answers go
    // on to the failure test.
    const bool empty = answer.typeId() == QMetaType::QString && answer.toString().isEmpty();
    if (empty || HTTPServiceOrvani::isFailedAnswer(answer))
        return;
    const InteractionAnswer read = readInteractionAnswer(answer);
    Event event;
    event.setId_elemento(read.id);
    event.setTipo_elemento(read.tipo);
    // The branch is dropped at compile time for the other events, so they need not have the
    // setters for the parent.
    if constexpr (std::is_same_v<Event, Acabei_De_Comentar_Event>) {
        event.setId_pai(read.idPai);
        event.setTipo_pai(read.tipoPai);
    }
    event.dispatchOn(events);
}

QSharedPointer<Controle_de_interacao> Controle_de_interacao::create()
{
    // The constructor is private, so the pointer is built here by hand. Deleting through
    // deleteLater puts destruction off to the event loop, so the last reference may be dropped
    // while one of the controller's own handlers is still running.
    return QSharedPointer<Controle_de_interacao>(new Controle_de_interacao, &QObject::deleteLater);
}

Controle_de_interacao::Controle_de_interacao()
    : m_dataSourceCurtir(HTTPServiceOrvani::create()), m_dataSourceComentar(HTTPServiceOrvani::create()),
      m_dataSourceSalvar(HTTPServiceOrvani::create())
{
    // The service that answers fixes the event type; nothing in the answer is consulted for it.
    m_dataSourceCurtir->onResult(this, [this](const QVariant &a) { announce<Acabei_De_Curtir_Event>(a, m_events); });
    m_dataSourceComentar->onResult(this,
                                   [this](const QVariant &a) { announce<Acabei_De_Comentar_Event>(a, m_events); });
    m_dataSourceSalvar->onResult(this, [this](const QVariant &a) { announce<Acabei_De_Salvar_Event>(a, m_events); });
}

Controle_de_interacao::~Controle_de_interacao() = default;

void Controle_de_interacao::setId_elemento(const QVariant &value)
{
    m_id_elemento = value;
    // One signal serves all three identity properties, and it is emitted even when the value is
    // unchanged.
    emit identityChanged();
}

void Controle_de_interacao::setTipo_elemento(const QVariant &value)
{
    m_tipo_elemento = value;
    emit identityChanged();
}

void Controle_de_interacao::setId_blogueira(const QVariant &value)
{
    m_id_blogueira = value;
    emit identityChanged();
}

RequestUrl Controle_de_interacao::address(const char *action, const QueryPairs &pairs)
{
    RequestUrl url = JoomlaUtils::requestFrame(QString::fromLatin1(action));
    url.add(pairs);
    // A new number for each address keeps two otherwise equal requests from sharing one URL, and
    // so one cached answer. The shortest format writes just the digits needed to read the same
    // double back.
    const double random = QRandomGenerator::global()->generateDouble();
    url.add(QStringLiteral("sem_pre_nao"), QString::number(random, 'g', QLocale::FloatingPointShortest));
    return url;
}

QueryPairs Controle_de_interacao::likePairs() const
{
    // A like and a save name the element "action_id", whereas a comment sends the same value as
    // "elemento_id"; the keys are not interchangeable.
    return {{QStringLiteral("action_id"), scriptText(m_id_elemento)},
            {QStringLiteral("elemento_tipo"), scriptText(m_tipo_elemento)},
            {QStringLiteral("id_blogueira"), scriptText(m_id_blogueira)}};
}

void Controle_de_interacao::curtir()
{
    sendThroughGate(m_dataSourceCurtir, address(kCurtir, likePairs()));
}

void Controle_de_interacao::comentar(const QString &comentario)
{
    sendThroughGate(m_dataSourceComentar,
                    address(kComentar, {{QStringLiteral("elemento_id"), scriptText(m_id_elemento)},
                                        {QStringLiteral("elemento_tipo"), scriptText(m_tipo_elemento)},
                                        {QStringLiteral("comentario"), comentario},
                                        {QStringLiteral("id_blogueira"), scriptText(m_id_blogueira)}}));
}

void Controle_de_interacao::salvar()
{
    sendThroughGate(m_dataSourceSalvar, address(kSalvar, likePairs()));
}

void Controle_de_interacao::sendThroughGate(const QSharedPointer<HTTPServiceOrvani> &service, const RequestUrl &url)
{
    // The address must be on the service before the gate runs, because a logged-out request waits
    // as this very service. Calling the same action again overwrites that address, while the other
    // two actions keep theirs.
    service->setUrl(url);
    if (testaLogado(service))
        service->send();
}

bool Controle_de_interacao::testaLogado(const QSharedPointer<HTTPServiceOrvani> &service,
                                        const std::optional<QString> &next)
{
    // sharedFromThis() gives the gate a strong reference, which works only because create() put
    // the controller under a QSharedPointer.
    return AlertCadastrar::testaLogado(service, next, sharedFromThis());
}
