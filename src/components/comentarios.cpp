/*
 * Loads a post's comment thread, shows it and sends new comments, following a send to its answer
 * even when the screen that started it is gone. Navigation data fills the members and the footer
 * first; the thread answer then overwrites the fields it carries and replaces the list. A send
 * goes from the button through the interaction controller and comes back to a static handler,
 * which picks a live screen to update and then announces the comment. setData() has to run before
 * creationComplete(), because the thread request and the footer use its values.
 */
#include "components/comentarios.h"

#include "components/comentariorecord.h"
#include "components/comentariosmodel.h"
#include "components/controls/controle_de_interacao.h"
#include "components/footer/footervelisadurvane.h"
#include "components/kesto/dialog/alert.h"
#include "components/kesto/http_request/httpserviceorvani.h"
#include "components/textinput/textarearestrictvelisadurvane.h"
#include "components/threaditem.h"
#include "events/acabei_de_comentar_event.h"
#include "platform/actionbaritem.h"
#include "platform/scripttext.h"
#include "platform/viewnavigator.h"
#include "quelvo.h"
#include "utils/joomlautils.h"

#include <QLocale>
#include <limits>
#include <utility>

// The send under way and where it goes. The controller's listener holds it, so it outlives the
// screen that sent it; while the request is under way it keeps the controller alive too, so the
// answer is always handled.
struct Comentarios::SentComment
{
    // Becomes null when the screen is destroyed, which tells the answer handler to look for
    // another screen.
    QPointer<Comentarios> screen;
    QString text;
    // The post at the time of sending; the screen's own id may change when the thread answer
    // arrives.
    QString postId;
    // While set, this closes a cycle: the controller holds the listener, the listener this struct,
    // and this struct the controller. The result handler empties it to break the cycle.
    QSharedPointer<Controle_de_interacao> keepAlive;
};

namespace {

// A real bool is taken as it is; any other value must read exactly "1", so a missing key or the
// text "true" gives false.
bool flagOf(const QVariant &value)
{
    return value.typeId() == QMetaType::Bool ? value.toBool() : value.toString() == QLatin1String("1");
}

// "12" and " 12 " give 12; an empty or unreadable text gives NaN, which keeps an unknown count
// apart from a real 0.
double countOf(const QString &text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok ? value : std::numeric_limits<double>::quiet_NaN();
}

} // namespace

Comentarios::Comentarios(QObject *parent)
    : View(parent), m_footer(new footerVelisaDurvane(this)), m_lista(new ComentariosModel(this)),
      m_mensagem(new TextAreaRestrictVelisaDurvane(this)), m_controle(Controle_de_interacao::create()),
      m_sent(QSharedPointer<SentComment>::create()), m_dataSourceCob(HTTPServiceOrvani::create())
{
    m_mensagem->setMaxChars(kMaxCommentLength);
    m_sent->screen = this;
    m_dataSourceCob->onResult(this, [this](const QVariant &answer) { threadAnswer(answer); });

    Controle_de_interacao *controle = m_controle.data();
    controle->events().addEventListener(QString(Acabei_De_Comentar_Event::ACABEI_DE_COMENTAR), controle,
                                        [sent = m_sent](AppEvent &e) { commentAnswered(*sent, e); });
    // After the controller's own handler: the send is over, whatever the answer held.
    HTTPServiceOrvani *service = controle->dataSourceComentar();
    // A plain pointer is enough because the listener above holds the struct. The local `last`
    // keeps the controller referenced until the lambda ends, so it outlasts the signal.
    service->onResult(controle, [sent = m_sent.data()](const QVariant &) {
        const QSharedPointer<Controle_de_interacao> last = std::exchange(sent->keepAlive, nullptr);
        if (sent->screen)
            emit sent->screen->enviandoChanged();
    });
    service->onFault(this, [this](const QVariantMap &) { emit enviandoChanged(); });
}

Comentarios::~Comentarios() = default;

bool Comentarios::isVelisa() const
{
    return quelvo::isVelisa();
}

// Read from the service instead of being stored, so code that starts or ends a request has to emit
// enviandoChanged() for bindings to follow.
bool Comentarios::enviando() const
{
    return m_controle->dataSourceComentar()->requestsUnderWay() > 0;
}

Controle_de_interacao *Comentarios::meuControle_de_interacao() const
{
    return m_controle.data();
}

void Comentarios::setData(const QVariant &data)
{
    View::setData(data);
    m_navigation = data.toMap();
    m_idElemento = scriptText(m_navigation.value(QStringLiteral("id_elemento")));
    m_tipoElemento = scriptText(m_navigation.value(QStringLiteral("tipo_elemento")));
    m_idBlogueira = scriptText(m_navigation.value(QStringLiteral("id_blogueira")));
    m_comentarios = scriptText(m_navigation.value(QStringLiteral("comentarios")));
    m_curtidas = scriptText(m_navigation.value(QStringLiteral("curtidas")));
    m_euComentei = flagOf(m_navigation.value(QStringLiteral("eu_comentei")));
    m_euCurti = flagOf(m_navigation.value(QStringLiteral("eu_curti")));
    m_euSalvei = flagOf(m_navigation.value(QStringLiteral("eu_salvei")));
}

void Comentarios::creationComplete()
{
    // Set before the send, so a second run on the same screen refills the footer without
    // requesting the thread again.
    if (!m_threadRequested) {
        m_threadRequested = true;
        RequestUrl url = JoomlaUtils::requestFrame(QString::fromLatin1(kThreadAction));
        url.add(JoomlaUtils::getUserCredentialPairs());
        url.add(QStringLiteral("id_elemento"), m_idElemento);
        m_dataSourceCob->setUrl(url);
        m_dataSourceCob->send();
    }
    // The box grows up to a quarter of the application's height, then scrolls.
    m_mensagem->setApp(quelvo::instance());
    m_footer->creationComplete();
    m_footer->setImgBloggVisible(false);
    if (quelvo *app = quelvo::instance())
        app->btnVoltar()->setVisible(true);
    fillFooter();
}

void Comentarios::fillFooter()
{
    m_footer->readNavigationData(m_navigation);
}

// An answer without griddata leaves the navigation data's values and the present list in place.
void Comentarios::threadAnswer(const QVariant &answer)
{
    const std::optional<ThreadAnswer> thread = commentrecords::readThread(answer);
    if (thread)
        applyThread(*thread);
}

// A field that is set goes to both the member and the footer, so that the two agree; an unset one
// touches neither. With nro_curtidas "7", the member keeps the text and the footer gets the number
// 7.
void Comentarios::applyThread(const ThreadAnswer &thread)
{
    if (thread.tipo_elemento) {
        m_tipoElemento = *thread.tipo_elemento;
        m_footer->setTipo_elemento(m_tipoElemento);
    }
    if (thread.id_blogueira) {
        m_idBlogueira = *thread.id_blogueira;
        m_footer->setId_blogueira(m_idBlogueira);
    }
    if (thread.eu_curti) {
        m_euCurti = *thread.eu_curti == QLatin1String("1");
        m_footer->setEu_curti(m_euCurti);
    }
    if (thread.eu_comentei) {
        m_euComentei = *thread.eu_comentei == QLatin1String("1");
        m_footer->setEu_comentei(m_euComentei);
    }
    if (thread.eu_salvei) {
        m_euSalvei = *thread.eu_salvei == QLatin1String("1");
        m_footer->setEu_salvei(m_euSalvei);
    }
    if (thread.nro_curtidas) {
        m_curtidas = *thread.nro_curtidas;
        m_footer->setCurtidas(countOf(m_curtidas));
    }
    if (thread.nro_comentarios) {
        m_comentarios = *thread.nro_comentarios;
        m_footer->setComentarios(countOf(m_comentarios));
    }
    // From here on new comments go to this id, since the send reads m_idElemento.
    if (thread.idPost) {
        m_idElemento = *thread.idPost;
        m_footer->setId_elemento(m_idElemento);
    }
    m_lista->replaceAll(thread.comments);
}

void Comentarios::btnEnviar_clickHandler()
{
    // Cut again here, so the limit holds whatever the box contains. One send at a time is what
    // lets a single SentComment serve the whole screen.
    const QString text = m_mensagem->text().left(kMaxCommentLength);
    if (text.trimmed().isEmpty() || enviando())
        return;
    // Filled before comentar(), because the answer handler takes the text and the post from here
    // and not from the box, which the user may have edited meanwhile.
    m_sent->text = text;
    m_sent->postId = m_idElemento;
    m_controle->setId_elemento(m_idElemento);
    m_controle->setId_blogueira(m_idBlogueira);
    m_controle->setTipo_elemento(m_tipoElemento);
    m_controle->comentar(text);
    // If comentar() started no request, no result would come to break the cycle, so the controller
    // is held only when one is under way.
    if (enviando())
        m_sent->keepAlive = m_controle;
    emit enviandoChanged();
}

// Static, because the sending screen may no longer exist; everything it needs comes from the
// struct and the event.
void Comentarios::commentAnswered(const SentComment &sent, const AppEvent &event)
{
    // The screen that sent the comment, or the one of the same post that replaced it (after a login).
    Comentarios *target = sent.screen;
    if (!target) {
        quelvo *app = quelvo::instance();
        auto *active = app ? qobject_cast<Comentarios *>(app->mainvn()->activeView()) : nullptr;
        if (active && active->postId() == sent.postId)
            target = active;
    }
    const Acabei_De_Comentar_Event result = Acabei_De_Comentar_Event::from(event);
    const QString id = result.fieldText(QStringLiteral("id_elemento"));
    // Without a real new id nothing is appended or announced. The text can go back into a box only
    // if a screen was found; otherwise the message alone is shown.
    if (!threaditem::isRealId(id)) {
        if (target)
            target->commentFailed(sent.text);
        else
            Alert::showMessage(qtTrId("COMENTARIO_NAO_ENVIADO"));
        return;
    }
    // The answer's parent id wins over the post remembered at the send. With id_elemento "57" and
    // id_pai "12", the record gets meuID "57" and idPost "12", and "12" is announced.
    const QString idPai = result.fieldText(QStringLiteral("id_pai"));
    const QString idPost = threaditem::isRealId(idPai) ? idPai : sent.postId;
    if (target)
        target->appendConfirmed(id, result.fieldText(QStringLiteral("tipo_elemento")), idPost, sent.text);

    // Announced on the application's dispatcher even when no screen was found, so footers
    // elsewhere still learn of the comment.
    Acabei_De_Comentar_Event announce;
    announce.setId_elemento(idPost);
    announce.setTipo_elemento(QStringLiteral("fotos"));
    if (quelvo *app = quelvo::instance())
        announce.dispatchOn(*app->events());
}

void Comentarios::appendConfirmed(const QString &id, const QString &tipo, const QString &idPost, const QString &text)
{
    m_euComentei = true;
    m_footer->setEu_comentei(true);
    // The id may be in the list already, for instance from a thread answer that included the
    // comment; a second row would show it twice. hasFilhos stays false in the new record.
    if (m_lista->rowOf(id) < 0) {
        CommentRecord record;
        record.nome = JoomlaUtils::usernameJoomla();
        record.mensagem = text;
        record.tempo = QStringLiteral("agora");
        record.idPost = idPost;
        record.meuID = id;
        record.tipo_elemento = tipo;
        m_lista->append(record);
    }
    // A text typed since the send stays.
    if (m_mensagem->text() == text)
        m_mensagem->setText(QString());
}

void Comentarios::commentFailed(const QString &text)
{
    // The text is put back only into an empty box, so that something typed since the send is not
    // overwritten.
    if (m_mensagem->text().isEmpty())
        m_mensagem->setText(text);
    Alert::showMessage(qtTrId("COMENTARIO_NAO_ENVIADO"));
}
