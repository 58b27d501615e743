#pragma once

#include <QEnableSharedFromThis>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "platform/eventdispatcher.h"
#include "platform/requesturl.h"

class HTTPServiceOrvani;

// What an interaction answer says of the element: griddata > resposta > id, tipo and, for a
// comment, idPai and tipo_pai. Without that path every value keeps its default ("-1", "semtipo");
// a field missing from resposta reads "undefined".
struct InteractionAnswer
{
    QString id = QStringLiteral("-1");
    QString tipo = QStringLiteral("semtipo");
    QString idPai = QStringLiteral("-1");
    QString tipoPai = QStringLiteral("semtipo");
};
InteractionAnswer readInteractionAnswer(const QVariant &answer);

// Sends the user's like ("curtir"), comment ("comentar") and save ("salvar") of one element behind
// the login gate, each through its own request service, and announces each good answer with a
// result event on its own dispatcher (events()): "acabei_de_curtir", "acabei_de_comentar",
// "acabei_de_salvar". Owners set the element's identity, call an action and listen there.
//
// Logged out, an action sends nothing: its request waits as the pending action, with this
// controller as its keep-alive, and the login sheet opens; after a login the app sends it once
// and its answer comes back here. An empty answer, a failed one (a transport fault or bare text
// containing "error") and a fault give no event; the retry that then succeeds gives one.
//
// Make controllers with create(): they are shared, so that a waiting request keeps its
// controller alive.
class Controle_de_interacao : public QObject, public QEnableSharedFromThis<Controle_de_interacao>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Interaction controllers are made by their owners.")
    Q_PROPERTY(QVariant id_elemento READ id_elemento WRITE setId_elemento NOTIFY identityChanged)
    Q_PROPERTY(QVariant tipo_elemento READ tipo_elemento WRITE setTipo_elemento NOTIFY identityChanged)
    Q_PROPERTY(QVariant id_blogueira READ id_blogueira WRITE setId_blogueira NOTIFY identityChanged)
public:
    static constexpr const char *kCurtir = "curtir";
    static constexpr const char *kComentar = "comentar";
    static constexpr const char *kSalvar = "salvar";

    static QSharedPointer<Controle_de_interacao> create();
    ~Controle_de_interacao() override;

    // The element's identity: any value, also null (sent as "null"); "" until set.
    QVariant id_elemento() const { return m_id_elemento; }
    void setId_elemento(const QVariant &value);
    QVariant tipo_elemento() const { return m_tipo_elemento; }
    void setTipo_elemento(const QVariant &value);
    QVariant id_blogueira() const { return m_id_blogueira; }
    void setId_blogueira(const QVariant &value);

    Q_INVOKABLE void curtir();
    // Sends any text, also an empty one; owners refuse what they must.
    Q_INVOKABLE void comentar(const QString &comentario);
    Q_INVOKABLE void salvar();

    // The login gate: true when a user is logged in; otherwise remembers the request (with the
    // active view and the next step) when one is given, opens the login sheet and answers false.
    bool testaLogado(const QSharedPointer<HTTPServiceOrvani> &service = {},
                     const std::optional<QString> &next = std::nullopt);

    // Where the result events are dispatched; only this controller's listeners hear them.
    EventDispatcher &events() { return m_events; }

    HTTPServiceOrvani *dataSourceCurtir() const { return m_dataSourceCurtir.data(); }
    HTTPServiceOrvani *dataSourceComentar() const { return m_dataSourceComentar.data(); }
    HTTPServiceOrvani *dataSourceSalvar() const { return m_dataSourceSalvar.data(); }

signals:
    void identityChanged();

private:
    Controle_de_interacao();
    // The action's address: the request frame, then the pairs, then a fresh random number.
    static RequestUrl address(const char *action, const QueryPairs &pairs);
    // The element as a like and a save name it.
    QueryPairs likePairs() const;
    void sendThroughGate(const QSharedPointer<HTTPServiceOrvani> &service, const RequestUrl &url);

    QVariant m_id_elemento = QString();
    QVariant m_tipo_elemento = QString();
    QVariant m_id_blogueira = QString();
    QSharedPointer<HTTPServiceOrvani> m_dataSourceCurtir;
    QSharedPointer<HTTPServiceOrvani> m_dataSourceComentar;
    QSharedPointer<HTTPServiceOrvani> m_dataSourceSalvar;
    EventDispatcher m_events;
};
