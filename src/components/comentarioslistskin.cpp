/*
 * Handles the user's actions on one comment: opening it, liking it, replying to it and reporting
 * it. The item holds no copy of the comment; it reads the record from its row of the model and
 * writes confirmed changes back there. Likes and replies are sent through the item's controller,
 * and the counts change only when the controller's events confirm them. The listeners are
 * registered on the first like or reply, ahead of the request.
 */
#include "components/comentarioslistskin.h"

#include "components/comentariosmodel.h"
#include "components/controls/controle_de_interacao.h"
#include "components/kesto/dialog/alert.h"
#include "components/textinput/textinputrestrictvelisadurvane.h"
#include "events/acabei_de_comentar_event.h"
#include "events/acabei_de_curtir_event.h"
#include "platform/answerreaders.h"
#include "quelvo.h"
#include "utils/joomlautils.h"

ComentariosListSkin::ComentariosListSkin(ComentariosModel *comments, int row)
    : ThreadItem(comments), m_comments(comments), m_row(row), m_mensagem(new TextInputRestrictVelisaDurvane(this))
{
    m_mensagem->setMaxChars(kMaxReplyLength);
    // The row may hold a comment that is already liked, so the heart is set before the first tap.
    syncHeart();
    connect(coracaoVD(), &DrawnIcon::clicked, this, &ComentariosListSkin::coracaoClicked);
    connect(m_mensagem, &TextInputRestrictVelisaDurvane::enter, this, &ComentariosListSkin::enviarResposta);
}

ComentariosListSkin::~ComentariosListSkin() = default;

// The reference points into the model's list, so it should not be kept across a change to that
// list. When the model is gone or the row is past its end, a shared empty record stands in and
// callers need no null check.
const CommentRecord &ComentariosListSkin::data() const
{
    static const CommentRecord none;
    return m_comments && m_row < m_comments->count() ? m_comments->recordAt(m_row) : none;
}

// Nothing and an empty list differ: the user's own new comment gives nothing, while a thread
// comment without replies gives an empty list.
std::optional<QList<ReplyRecord>> ComentariosListSkin::getDataProvider4SubComentario(const CommentRecord *record)
{
    if (!record || !record->hasFilhos)
        return std::nullopt;
    return record->filhos;
}

bool ComentariosListSkin::isVelisa() const
{
    return quelvo::isVelisa();
}

void ComentariosListSkin::toggle()
{
    setAberto(!m_aberto);
}

void ComentariosListSkin::setAberto(bool aberto)
{
    if (aberto == m_aberto || !m_comments)
        return;
    m_aberto = aberto;
    // The replies model is made once and kept when the item closes, so reopening shows the same
    // reply items. It is made before the signal because `respostas` is notified by stateChanged()
    // too.
    if (m_aberto && !m_respostas)
        m_respostas = new RespostasModel(m_comments, m_row, this);
    emit stateChanged();
}

void ComentariosListSkin::syncHeart()
{
    coracaoVD()->setCheio(data().eu_curti);
}

// The same comment keeps its open state through a reload; the heart is set again in both cases,
// since the liked flag may have changed.
void ComentariosListSkin::recordReplaced(bool sameComment)
{
    if (!sameComment)
        setAberto(false);
    syncHeart();
}

void ComentariosListSkin::listen()
{
    // A second registration would handle one answer twice, and a single reply would then be
    // appended and counted twice.
    if (m_listening)
        return;
    m_listening = true;
    EventDispatcher &events = controle()->events();
    events.addEventListener(QString(Acabei_De_Curtir_Event::ACABEI_DE_CURTIR), this,
                            [this](AppEvent &) { likeConfirmed(); });
    events.addEventListener(QString(Acabei_De_Comentar_Event::ACABEI_DE_COMENTAR), this,
                            [this](AppEvent &e) { replyConfirmed(e); });
}

void ComentariosListSkin::coracaoClicked()
{
    listen();
    Controle_de_interacao *c = meuControle_de_interacao();
    c->setId_elemento(data().meuID);
    c->setId_blogueira(QString());
    c->setTipo_elemento(QString::fromLatin1(kTipo));
    c->curtir();
}

// The item's own liked flag decides, never the heart's look: a liked comment counts once.
void ComentariosListSkin::likeConfirmed()
{
    if (!m_comments)
        return;
    // With likes "4" and the flag unset, the first confirmation gives "5" and sets the flag; a
    // second one leaves "5". An empty label becomes "1".
    m_comments->updateRow(m_row, [](CommentRecord &r) {
        if (!r.eu_curti)
            r.likes = commentrecords::plusOne(r.likes);
        r.eu_curti = true;
    });
    syncHeart();
}

void ComentariosListSkin::enviarResposta()
{
    const QString text = m_mensagem->text().left(kMaxReplyLength);
    Controle_de_interacao *c = meuControle_de_interacao();
    // One reply at a time, because m_sentReply has room for a single text until the answer comes.
    if (text.trimmed().isEmpty() || c->dataSourceComentar()->requestsUnderWay() > 0)
        return;
    listen();
    m_sentReply = text;
    c->setId_elemento(data().meuID);
    c->setId_blogueira(QString());
    c->setTipo_elemento(QString::fromLatin1(kTipo));
    c->comentar(text);
}

// The reply appended is the text that was sent; only an answer that names the new reply confirms it.
void ComentariosListSkin::replyConfirmed(const AppEvent &event)
{
    const Acabei_De_Comentar_Event result = Acabei_De_Comentar_Event::from(event);
    const QString id = result.fieldText(QStringLiteral("id_elemento"));
    if (!m_comments)
        return;
    // The input is left as it is, so the user can send the same text again.
    if (!threaditem::isRealId(id)) {
        Alert::showMessage(qtTrId("RESPOSTA_NAO_ENVIADA"));
        return;
    }
    const QString idPai = result.fieldText(QStringLiteral("id_pai"));
    ReplyRecord reply;
    reply.nome = JoomlaUtils::usernameJoomla();
    reply.mensagem = m_sentReply;
    reply.idelemento = id;
    // The answer's parent id is used when it is real, else the comment's own id, so the reply
    // still points to a comment.
    reply.idPai = threaditem::isRealId(idPai) ? idPai : data().meuID;
    reply.idPost = data().idPost;
    // The reply is added first and the label raised after it. The label counts up from its own
    // text, not from the list's size: "3" becomes "4", and an empty label becomes "1".
    m_comments->appendReply(m_row, reply);
    m_comments->updateRow(m_row, [](CommentRecord &r) {
        r.eu_comentei = true;
        r.replyCountLabel = commentrecords::plusOne(r.replyCountLabel);
    });
    // Text typed while the reply was under way differs from what was sent and stays in the input.
    if (m_mensagem->text() == m_sentReply)
        m_mensagem->setText(QString());
    m_sentReply.clear();
}

RequestUrl ComentariosListSkin::reportAddress(const QString &reason) const
{
    RequestUrl url = JoomlaUtils::requestFrame(QStringLiteral("enviardenuncia"));
    url.add(JoomlaUtils::getUserCredentialPairs());
    // The comment is named by its own id and kind, and the post it belongs to goes along
    // separately.
    url.add({{QStringLiteral("mensagem"), reason},
             {QStringLiteral("idelemento"), data().meuID},
             {QStringLiteral("tipoelemento"), data().tipo_elemento},
             {QStringLiteral("idpost"), data().idPost}});
    return url;
}

void ComentariosListSkin::reportAnswered(const QVariant &answer)
{
    using namespace answerreaders;
    // Reads griddata, then the first `resposta`, then its `sucesso`. Any text but "1" shows the
    // error message.
    const QVariant sucesso =
        child(first(child(gridData(answer), QStringLiteral("resposta"))), QStringLiteral("sucesso"));
    Alert::showMessage(qtTrId(textOf(sucesso) == QLatin1String("1") ? "DENUNCIA_SUCESSO" : "DENUNCIA_ERRO"));
}
